/*
 * Looks the tagged object up afresh each frame, so it may appear or be replaced while the scene
 * runs; without one this object stays put.
 */
#include "navigation/moveTrail.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

namespace outpost::navigation {

void moveTrail::update() {
    const platform::GameObject* trail = world().findWithTag(kTrailTag);
    if (!trail) {
        reportMissing(kTrailTag);
        return;
    }
    transform().setPosition(platform::Vec3::moveTowards(transform().position(), trail->transform().position(), kStep));
}

}  // namespace outpost::navigation
