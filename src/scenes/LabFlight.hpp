#pragma once
// The laboratory's flight scene: a ground, one drone created at rest and told to hold a point
// while facing another, and a recorder of how well it holds. flyLab runs it headless at a
// fixed frame time, as fast as the machine allows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/core/Vec3.hpp"
#include "scenes/DroneConfig.hpp"
#include "scenes/FlightRecorder.hpp"
#include "scenes/LabWorld.hpp"

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

struct LabFlightOptions {
    DroneConfig drone;
    platform::Vec3 start{0.0f, 5.0f, 0.0f};
    platform::Vec3 point{0.0f, 5.0f, 0.0f};
    // The point to face; 1000 units along +x from the held point when left out.
    std::optional<platform::Vec3> lookingPoint;
    double seconds = 40.0;
    double settle = 10.0;
    std::uint32_t seed = 0;
    float frameSeconds = 1.0f / 60.0f;
    // A gain vector file the drone flies with instead of the default gains.
    std::optional<std::filesystem::path> gains;
    bool echoLog = false;
    FlightSnapshot snapshot;
    FlightWatch watch;
};

struct LabFlightResult {
    // False when the gains file could not be read: the drone was not flown.
    bool gainsLoaded = true;
    platform::Vec3 finalPosition;
    float rmsError = 0.0f;
    float maxError = 0.0f;
    float maxHeadingError = 0.0f;
    bool touchedGround = false;
    bool allFinite = true;
    // The time from which the drone stayed within FlightRecorder::kReachRadius of the point to
    // the end of the flight; negative if it was farther away at the end.
    double reachedAt = -1.0;
    double simSecondsPerWallSecond = 0.0;
};

// Builds the scene in world and returns the drone's body.
platform::GameObject& buildLabFlightScene(platform::World& world, const LabFlightOptions& options);

// The flight's figures as they stand after the frames flown so far, its speed aside.
LabFlightResult labFlightResult(const platform::GameObject& drone);

LabFlightResult flyLab(const LabFlightOptions& options, std::function<void(const FlightSample&)> trace = {},
                       const FlightProgress& progress = {});

}  // namespace outpost::scenes
