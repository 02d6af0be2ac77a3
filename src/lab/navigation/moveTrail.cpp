#include "lab/navigation/moveTrail.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::lab::navigation {

void moveTrail::update() {
    const engine::GameObject* trail = world().findWithTag(kTrailTag);
    if (!trail) {
        reportMissing(kTrailTag);
        return;
    }
    transform().setPosition(engine::Vec3::moveTowards(transform().position(), trail->transform().position(), kStep));
}

}  // namespace outpost::lab::navigation
