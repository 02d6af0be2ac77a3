#pragma once
// The laboratory's circuit scene: a ground, a circuit through its markers and one drone
// created at rest 3 m below the first marker, its route tracker on the circuit. flyCircuit runs
// it headless at a fixed frame time, as fast as the machine allows.

#include <vector>

#include "engine/core/Result.hpp"
#include "engine/core/Vec3.hpp"
#include "lab/scenes/LabRun.hpp"

namespace outpost::lab::scenes {

// How far from the origin a marker may lie along each axis, and how long the closed polygon
// through the markers may be: a circuit's samples and the searches through them grow with its
// length, and 32-bit positions lose their millimetres far out.
inline constexpr float kMarkerBound = 10000.0f;        // m
inline constexpr double kMaxCircuitLength = 100000.0;  // m

struct LabCircuitOptions {
    LabRunOptions run{.seconds = 120.0};
    // Marker positions in route order; the default circuit when left out.
    std::vector<engine::Vec3> markers;
    double settle = 10.0;  // simulated s; deviations count from this time on
};

struct LabCircuitResult {
    // False when the gains file could not be read: the drone was not flown.
    bool gainsLoaded = true;
    float length = 0.0f;           // m of route a lap
    float routeDistance = 0.0f;    // m of route made, laps counted
    float meanDeviation = 0.0f;    // m from the route, from settle on
    float maxDeviation = 0.0f;     // m from the route, from settle on
    float speedAlongRoute = 0.0f;  // m/s of route
    int laps = 0;                  // whole laps
    // Killed by the optimisers' rules, which ends the flight: the figures above and the fitness
    // are those of the frame of the kill.
    bool killed = false;
    double killedAt = -1.0;  // simulated s; negative when never killed
    float fitness = 0.0f;    // the genetic algorithm's, 0..1
    bool allFinite = true;
    double simSecondsPerWallSecond = 0.0;  // speed-up over real time
};

// The markers of the circuit these options fly.
std::vector<engine::Vec3> circuitMarkers(const LabCircuitOptions& options);

// Whether a circuit through these markers can be flown: every coordinate a finite number
// within kMarkerBound of the origin and the circuit no longer than kMaxCircuitLength. The reason
// names the marker, counting from 1. The circuit scene flies only markers this accepts.
engine::Result<> checkCircuitMarkers(const std::vector<engine::Vec3>& markers);

// Builds the scene in world and returns the drone's body.
engine::GameObject& buildLabCircuitScene(engine::World& world, const LabCircuitOptions& options);

// The circuit's figures as they stand after the frames flown so far, its speed aside.
LabCircuitResult labCircuitResult(engine::World& world, const engine::GameObject& drone);

LabCircuitResult flyCircuit(const LabCircuitOptions& options);

}  // namespace outpost::lab::scenes
