#include "scenes/FixedPointHolder.hpp"

#include "flight/droneMovementController.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::scenes {

void FixedPointHolder::start() { controller_ = platform::makeRef(*getComponent<flight::droneMovementController>()); }

void FixedPointHolder::update() {
    flight::droneMovementController& c = *controller_;
    c.setRoutePos(point);
    c.target->transform().setPosition(point);
    c.followTarget(true);
    c.setLookingPoint(lookingPoint);
}

}  // namespace outpost::scenes
