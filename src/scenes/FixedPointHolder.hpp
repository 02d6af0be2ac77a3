#pragma once
// Holds a drone on one point, as a route tracker does for a single point: every frame it hands
// the flight controller on its object the point to hold, moves the controller's target marker
// there, switches the holding mode on and gives the point to face.

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::flight {
class droneMovementController;
}  // namespace outpost::flight

namespace outpost::scenes {

class FixedPointHolder : public platform::Component {
public:
    platform::Vec3 point;
    platform::Vec3 lookingPoint;

    void start() override;
    void update() override;

private:
    platform::Ref<flight::droneMovementController> controller_;
};

}  // namespace outpost::scenes
