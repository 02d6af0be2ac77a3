/*
 * Turns the object to the target's current position each frame; without a target it reports that
 * and leaves the rotation alone.
 */
#include "navigation/lookat.hpp"

#include "navigation/Facing.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::navigation {

void lookat::update() {
    if (!target) {
        reportMissing("target");
        return;
    }
    turnToFace(transform(), target->transform().position());
}

}  // namespace outpost::navigation
