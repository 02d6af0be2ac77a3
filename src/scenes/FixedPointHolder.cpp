/*
 * Looks up the flight controller once at the start, then repeats the same orders to it each frame.
 */
#include "scenes/FixedPointHolder.hpp"

#include "flight/droneMovementController.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::scenes {

void FixedPointHolder::start() { controller_ = require<flight::droneMovementController>(); }

void FixedPointHolder::update() {
    // Without a controller or marker this frame is skipped and the next one checks again.
    if (!controller_ || !controller_->target) return;
    flight::droneMovementController& c = *controller_;
    c.setRoutePos(point);
    c.target->transform().setPosition(point);
    c.followTarget(true);
    c.setLookingPoint(lookingPoint);
}

}  // namespace outpost::scenes
