#include "lab/scenes/LabCircuit.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/CircuitRecorder.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

// Below the first marker, as far as a route commander puts its routes above its drone.
constexpr float kStartBelowFirstMarker = 3.0f;

}  // namespace

std::vector<Vec3> circuitMarkers(const LabCircuitOptions& options) {
    return options.markers.empty() ? defaultCircuitMarkers() : options.markers;
}

GameObject& buildLabCircuitScene(World& world, const LabCircuitOptions& options) {
    World::BuildScope scope(world);
    GameObject& ground = buildLabGround(world);
    const std::vector<Vec3> markers = circuitMarkers(options);
    auto& circuit = *world.instantiate(circuitTemplate(markers)).getComponent<navigation::WaypointCircuit>();
    const Vec3 start = markers.front() - Vec3{0.0f, kStartBelowFirstMarker, 0.0f};
    GameObject& drone = world.instantiate(droneTemplate(options.run.drone), start);
    readGainsIfGiven(drone, options.run.gains);
    auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
    tracker.target = drone.getComponent<flight::droneMovementController>()->target;
    tracker.setWaypoint(circuit);
    auto& flight = drone.addComponent<navigation::FlightRecorder>();
    flight.settle = options.settle;
    flight.ground = ground.ref();
    drone.addComponent<tuning::CircuitRecorder>().settle = options.settle;
    return drone;
}

LabCircuitResult flyCircuit(const LabCircuitOptions& options) {
    const LabRunKind<LabCircuitResult> circuit{
        .build = [&options](World& world) -> GameObject& { return buildLabCircuitScene(world, options); },
        .figures = labCircuitResult,
    };
    return runLab(options.run, circuit);
}

LabCircuitResult labCircuitResult(World& world, const GameObject& drone) {
    const auto& flight = *drone.getComponent<navigation::FlightRecorder>();
    LabCircuitResult result;
    const auto& route = *drone.getComponent<tuning::CircuitRecorder>();
    result.length = world.findObjectOfType<navigation::WaypointCircuit>()->getTotalLengthOfCircuit();
    result.routeDistance = route.routeProgress;
    result.meanDeviation = route.meanDeviation();
    result.maxDeviation = route.maxDeviation;
    const double flown = world.time().time;
    result.speedAlongRoute = flown > 0.0 ? static_cast<float>(route.routeProgress / flown) : 0.0f;
    // A drone that lost ground on the route has made no lap, not a negative one.
    if (result.length > 0.0f && route.routeProgress > 0.0f) {
        result.laps = static_cast<int>(std::floor(route.routeProgress / result.length));
    }
    result.killed = route.killed;
    result.killedAt = route.killedAt;
    result.fitness = route.fitness();
    result.allFinite = flight.allFinite && std::isfinite(route.routeProgress) && std::isfinite(route.maxDeviation);
    return result;
}

}  // namespace outpost::lab::scenes
