/*
 * Checks a marker list, builds a one-drone circuit flight from it and reads the figures
 * afterwards. The drone carries two recorders: FlightRecorder supplies only the finite-number
 * check here, while CircuitRecorder supplies progress, deviation, fitness and the kill that ends a
 * run early. flyCircuit hands the build, the stop test and the reading to the shared runner as
 * callbacks.
 */
#include "lab/scenes/LabCircuit.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/NumberText.hpp"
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

// Whether marker k of a list, counted from 0, is finite and within kMarkerBound; the reason counts
// from 1, as the list's user does.
engine::Result<> markerWithinBounds(std::size_t k, Vec3 m) {
    const std::string marker = "marker " + engine::formatInt(static_cast<long long>(k) + 1) + " (" +
                               engine::formatFloat(m.x) + "," + engine::formatFloat(m.y) + "," +
                               engine::formatFloat(m.z) + ")";
    // Has to come before the bound test, since a NaN compares false with everything and would pass
    // as lying within the bound.
    if (!std::isfinite(m.x) || !std::isfinite(m.y) || !std::isfinite(m.z)) {
        return engine::fail(marker + " has a coordinate that is not a finite number");
    }
    const float coordinates[] = {m.x, m.y, m.z};
    const auto axis = std::find_if(std::begin(coordinates), std::end(coordinates),
                                   [](float c) { return std::abs(c) > kMarkerBound; });
    if (axis == std::end(coordinates)) return {};
    const std::string bound = engine::formatFloat(kMarkerBound);
    // The position of the offending coordinate, 0 to 2, picks its letter: (0,-12000,0) stops at
    // index 1 and is reported along y. Only the first such axis is named.
    return engine::fail(marker + " lies farther than " + bound + " m from the origin along " +
                        "xyz"[axis - std::begin(coordinates)] + "; every coordinate of a marker must lie within -" +
                        bound + " and " + bound + " m");
}

}  // namespace

std::vector<Vec3> circuitMarkers(const LabCircuitOptions& options) {
    return options.markers.empty() ? defaultCircuitMarkers() : options.markers;
}

engine::Result<> checkCircuitMarkers(const std::vector<Vec3>& markers) {
    // Bounds are checked before lengths, so the sum below works on finite numbers and no side
    // spans more than 20000 m along an axis.
    for (std::size_t k = 0; k < markers.size(); ++k) {
        if (engine::Result<> within = markerWithinBounds(k, markers[k]); !within) return within;
    }
    double length = 0.0;
    for (std::size_t k = 0; k < markers.size(); ++k) {
        // The index wraps so that the last marker joins the first: two markers 100 m apart make a
        // circuit of 200 m, out and back.
        const Vec3 d = markers[(k + 1) % markers.size()] - markers[k];
        length +=
            std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z);
    }
    // An empty list also ends here with length 0, so a caller that means the default circuit must
    // pass the list from circuitMarkers instead.
    if (!(length > 0.0)) return engine::fail("the markers all lie at one point, so the circuit has no length");
    if (length <= kMaxCircuitLength) return {};
    return engine::fail("the circuit through the markers is " + engine::formatDouble(std::round(length)) +
                        " m long; a circuit may be at most " + engine::formatDouble(kMaxCircuitLength) + " m");
}

GameObject& buildLabCircuitScene(World& world, const LabCircuitOptions& options) {
    World::BuildScope scope(world);
    GameObject& ground = buildLabGround(world);
    const std::vector<Vec3> markers = circuitMarkers(options);
    auto& circuit = *world.instantiate(circuitTemplate(markers)).getComponent<navigation::WaypointCircuit>();
    // A first marker at (0,6,0) puts the drone at (0,3,0), so the flight begins with a climb.
    const Vec3 start = markers.front() - Vec3{0.0f, kStartBelowFirstMarker, 0.0f};
    GameObject& drone = world.instantiate(droneTemplate(options.run.drone), start);
    // Must happen before the first frame, when the reader loads its file and the controller would
    // otherwise make its default gains.
    readGainsIfGiven(drone, options.run.gains);
    auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
    // The tracker steers the very marker that the controller follows; without this link the drone
    // would not be led along the route.
    tracker.target = drone.getComponent<flight::droneMovementController>()->target;
    tracker.setWaypoint(circuit);
    auto& flight = drone.addComponent<navigation::FlightRecorder>();
    flight.settle = options.settle;
    flight.ground = ground.ref();
    drone.addComponent<tuning::CircuitRecorder>().settle = options.settle;
    return drone;
}

LabCircuitResult flyCircuit(const LabCircuitOptions& options) {
    // Filled in by build and read by over, so the scene has to be built before the stop test is
    // first called. The pointer belongs to the drone in the run's world.
    const tuning::CircuitRecorder* recorder = nullptr;
    const LabRunKind<LabCircuitResult> circuit{
        .build = [&](World& world) -> GameObject& {
            GameObject& drone = buildLabCircuitScene(world, options);
            recorder = drone.getComponent<tuning::CircuitRecorder>();
            return drone;
        },
        .figures = labCircuitResult,
        // An optimiser removes a killed drone; the flight ends with it.
        .over = [&recorder] { return recorder->killed; },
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
    // Averages over the whole flight, including the time before settle; a world that has not
    // advanced gives 0 instead of a division by zero.
    result.speedAlongRoute = flown > 0.0 ? static_cast<float>(route.routeProgress / flown) : 0.0f;
    // A drone that lost ground on the route has made no lap, not a negative one.
    if (result.length > 0.0f && route.routeProgress > 0.0f) {
        // Only whole laps count: 250 m made on a circuit of 100 m is 2 laps.
        result.laps = static_cast<int>(std::floor(route.routeProgress / result.length));
    }
    result.killed = route.killed;
    result.killedAt = route.killedAt;
    result.fitness = route.fitness();
    // One bad number seen by either recorder is enough to mark the whole flight.
    result.allFinite = flight.allFinite && route.allFinite;
    return result;
}

}  // namespace outpost::lab::scenes
