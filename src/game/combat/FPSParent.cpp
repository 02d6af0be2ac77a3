/*
 * Keeps the first copy across scene loads; while it is registered, a later one destroys its own
 * object on waking.
 */
#include "game/combat/FPSParent.hpp"

#include "engine/scene/World.hpp"

namespace outpost::game::combat {

void FPSParent::awake() {
    if (_Instance()) {
        world().destroy(gameObject());
        return;
    }
    _Instance() = engine::makeRef(*this);
    world().keepAcrossScenes(gameObject());
}

}  // namespace outpost::game::combat
