#pragma once
// The laboratory's circuit scene: a ground, a circuit through its markers and one drone
// created at rest 3 m below the first marker, its route tracker on the circuit. flyCircuit runs
// it headless at a fixed frame time, as fast as the machine allows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Vec3.hpp"
#include "scenes/DroneConfig.hpp"
#include "scenes/FlightRecorder.hpp"
#include "scenes/LabWorld.hpp"

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

struct LabCircuitOptions {
    DroneConfig drone;
    // Marker positions in route order; the default circuit when left out.
    std::vector<platform::Vec3> markers;
    double seconds = 120.0;
    double settle = 10.0;
    std::uint32_t seed = 0;
    float frameSeconds = 1.0f / 60.0f;
    // A gain vector file the drone flies with instead of the default gains.
    std::optional<std::filesystem::path> gains;
    bool echoLog = false;
    FlightSnapshot snapshot;
    FlightWatch watch;
};

struct LabCircuitResult {
    // False when the gains file could not be read: the drone was not flown.
    bool gainsLoaded = true;
    float length = 0.0f;
    float routeDistance = 0.0f;
    float meanDeviation = 0.0f;
    float maxDeviation = 0.0f;
    float speedAlongRoute = 0.0f;
    int laps = 0;
    bool killed = false;
    double killedAt = -1.0;
    float fitness = 0.0f;
    bool allFinite = true;
    double simSecondsPerWallSecond = 0.0;
};

// The markers of the circuit these options fly.
std::vector<platform::Vec3> circuitMarkers(const LabCircuitOptions& options);

// Builds the scene in world and returns the drone's body.
platform::GameObject& buildLabCircuitScene(platform::World& world, const LabCircuitOptions& options);

// The circuit's figures as they stand after the frames flown so far, its speed aside.
LabCircuitResult labCircuitResult(platform::World& world, const platform::GameObject& drone);

LabCircuitResult flyCircuit(const LabCircuitOptions& options, std::function<void(const FlightSample&)> trace = {},
                            const FlightProgress& progress = {});

}  // namespace outpost::scenes
