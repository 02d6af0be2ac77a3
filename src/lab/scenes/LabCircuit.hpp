#pragma once
// The laboratory's circuit scene: a ground, a circuit through its markers and one drone
// created at rest 3 m below the first marker, its route tracker on the circuit. flyCircuit runs
// it headless at a fixed frame time, as fast as the machine allows.

#include <vector>

#include "engine/core/Vec3.hpp"
#include "lab/scenes/LabRun.hpp"

namespace outpost::lab::scenes {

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
    bool killed = false;
    double killedAt = -1.0;  // simulated s; negative when never killed
    float fitness = 0.0f;    // the genetic algorithm's, 0..1
    bool allFinite = true;
    double simSecondsPerWallSecond = 0.0;  // speed-up over real time
};

// The markers of the circuit these options fly.
std::vector<engine::Vec3> circuitMarkers(const LabCircuitOptions& options);

// Builds the scene in world and returns the drone's body.
engine::GameObject& buildLabCircuitScene(engine::World& world, const LabCircuitOptions& options);

// The circuit's figures as they stand after the frames flown so far, its speed aside.
LabCircuitResult labCircuitResult(engine::World& world, const engine::GameObject& drone);

LabCircuitResult flyCircuit(const LabCircuitOptions& options);

}  // namespace outpost::lab::scenes
