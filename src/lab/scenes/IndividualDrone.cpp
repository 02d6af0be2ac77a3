/*
 * Builds the drone that optimisers fly and shifts a marker list to suit it.
 */
#include "lab/scenes/IndividualDrone.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Vec3;

GameObject& buildTrackedDrone(engine::World& world, const DroneConfig& drone, Vec3 position, engine::Quat rotation,
                              GameObject* parent) {
    GameObject& body = droneTemplate(drone)(world, position, rotation, parent);
    auto& tracker = body.addComponent<navigation::WaypointProgressTracker>();
    // Tracker and controller share one marker: the tracker moves it and the controller follows.
    tracker.target = body.getComponent<flight::droneMovementController>()->target;
    return body;
}

std::vector<Vec3> individualCircuitOffsets(std::vector<Vec3> markers, float startBelowFirstMarker) {
    // Needs at least one marker. With the first at (10,4,0) and 3 m below it, that marker becomes
    // (0,3,0) less kCircuitOffset, which the individual's own offset cancels.
    const Vec3 shift =
        Vec3{0.0f, startBelowFirstMarker, 0.0f} - markers.front() - tuning::OptimizationBehaviour::kCircuitOffset;
    for (Vec3& m : markers)
        m = m + shift;
    return markers;
}

}  // namespace outpost::lab::scenes
