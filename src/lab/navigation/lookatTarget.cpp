/*
 * Turns the object each frame to where the target is now; without a target its rotation stays.
 */
#include "lab/navigation/lookatTarget.hpp"

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Facing.hpp"

namespace outpost::lab::navigation {

void lookat::update() {
    if (!target) {
        reportMissing("target");
        return;
    }
    turnToFace(transform(), target->transform().position());
}

}  // namespace outpost::lab::navigation
