/*
 * Claims _Instance on the first awake; a later awake that finds it set destroys its own object.
 */
#include "combat/FPSParent.hpp"

#include "platform/scene/World.hpp"

namespace outpost::combat {

void FPSParent::awake() {
    if (_Instance()) {
        world().destroy(gameObject());
        return;
    }
    _Instance() = platform::makeRef(*this);
    world().keepAcrossScenes(gameObject());
}

}  // namespace outpost::combat
