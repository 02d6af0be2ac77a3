/*
 * Builds a drone whose route tracker works on its own controller's target, and shifts circuit
 * markers into offsets.
 */
#include "scenes/IndividualDrone.hpp"

#include "flight/droneMovementController.hpp"
#include "navigation/WaypointProgressTracker.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/DroneTemplate.hpp"
#include "tuning/OptimizationBehaviour.hpp"

namespace outpost::scenes {

using platform::GameObject;
using platform::Vec3;

GameObject& buildTrackedDrone(platform::World& world, const DroneConfig& drone, Vec3 position, platform::Quat rotation,
                              GameObject* parent) {
    GameObject& body = droneTemplate(drone)(world, position, rotation, parent);
    auto& tracker = body.addComponent<navigation::WaypointProgressTracker>();
    // The shared target is what links tracker and controller, so the template must already have
    // added the controller.
    tracker.target = body.getComponent<flight::droneMovementController>()->target;
    return body;
}

std::vector<Vec3> individualCircuitOffsets(std::vector<Vec3> markers, float startBelowFirstMarker) {
    // Leaves the first marker at (0, startBelowFirstMarker, 0) minus kCircuitOffset, so a copy
    // placed at kCircuitOffset from the drone cancels that term. The list must not be empty, since
    // front() is read.
    const Vec3 shift =
        Vec3{0.0f, startBelowFirstMarker, 0.0f} - markers.front() - tuning::OptimizationBehaviour::kCircuitOffset;
    for (Vec3& m : markers)
        m = m + shift;
    return markers;
}

}  // namespace outpost::scenes
