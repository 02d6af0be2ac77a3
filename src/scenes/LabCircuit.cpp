/*
 * Builds a world with one drone under a circuit, flies it for the asked time and turns what the
 * recorders on its body gathered into figures. flyCircuit owns the world for a single flight: it
 * builds the scene, hands the trace to the FlightRecorder, lets runLabFlight step the frames and
 * then reads the result. The builder and labCircuitResult also work on a caller's world, but the
 * second relies on the recorders and the circuit that the first puts there.
 */
#include "scenes/LabCircuit.hpp"

#include <cmath>
#include <utility>

#include "flight/droneMovementController.hpp"
#include "navigation/WaypointCircuit.hpp"
#include "navigation/WaypointProgressTracker.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/CircuitRecorder.hpp"
#include "scenes/DroneTemplate.hpp"
#include "scenes/LabWorld.hpp"
#include "scenes/RouteTemplates.hpp"

namespace outpost::scenes {

using platform::GameObject;
using platform::Vec3;
using platform::World;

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
    // With a first marker at (0, 8, 0) the drone starts at (0, 5, 0).
    const Vec3 start = markers.front() - Vec3{0.0f, kStartBelowFirstMarker, 0.0f};
    GameObject& drone = world.instantiate(droneTemplate(options.drone), start);
    readGainsIfGiven(drone, options.gains);
    auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
    // Tracker and controller share one target, which is how the route reaches the controller.
    tracker.target = drone.getComponent<flight::droneMovementController>()->target;
    tracker.setWaypoint(circuit);
    auto& flight = drone.addComponent<FlightRecorder>();
    flight.settle = options.settle;
    flight.ground = ground.ref();
    drone.addComponent<CircuitRecorder>().settle = options.settle;
    return drone;
}

LabCircuitResult flyCircuit(const LabCircuitOptions& options, std::function<void(const FlightSample&)> trace,
                            const FlightProgress& progress) {
    World world(labWorldOptions(options.seed, options.gains, options.echoLog));
    GameObject& drone = buildLabCircuitScene(world, options);
    // The trace must be in place before the run, or the first frames would pass without it.
    drone.getComponent<FlightRecorder>()->trace = std::move(trace);
    const std::optional<double> speed =
        runLabFlight(world, drone, options.seconds, options.frameSeconds, progress, options.snapshot, options.watch);
    if (!speed) {
        // The other fields keep their defaults, so callers must check gainsLoaded before reading
        // any figure.
        LabCircuitResult unflown;
        unflown.gainsLoaded = false;
        return unflown;
    }
    LabCircuitResult result = labCircuitResult(world, drone);
    result.simSecondsPerWallSecond = *speed;
    return result;
}

LabCircuitResult labCircuitResult(World& world, const GameObject& drone) {
    const auto& flight = *drone.getComponent<FlightRecorder>();
    LabCircuitResult result;
    const auto& route = *drone.getComponent<CircuitRecorder>();
    result.length = world.findObjectOfType<navigation::WaypointCircuit>()->getTotalLengthOfCircuit();
    result.routeDistance = route.routeProgress;
    result.meanDeviation = route.meanDeviation();
    result.maxDeviation = route.maxDeviation;
    // Zero before the first frame, when dividing by it would give no usable speed.
    const double flown = world.time().time;
    result.speedAlongRoute = flown > 0.0 ? static_cast<float>(route.routeProgress / flown) : 0.0f;
    // A drone that lost ground on the route has made no lap, not a negative one.
    if (result.length > 0.0f && route.routeProgress > 0.0f) {
        // Counts whole laps: 450 units of progress on a 200 unit circuit is 2.25, so 2. The test
        // above also keeps a NaN progress away from the integer cast.
        result.laps = static_cast<int>(std::floor(route.routeProgress / result.length));
    }
    result.killed = route.killed;
    result.killedAt = route.killedAt;
    result.fitness = route.fitness();
    // Progress and deviation come from the other recorder, so they are checked here beside the
    // flight's own flag.
    result.allFinite = flight.allFinite && std::isfinite(route.routeProgress) && std::isfinite(route.maxDeviation);
    return result;
}

}  // namespace outpost::scenes
