#pragma once
// The laboratory's flight scene: a ground, one drone created at rest and told to hold a point
// while facing another, and a recorder of how well it holds. flyLab runs it headless at a
// fixed frame time, as fast as the machine allows.

#include <optional>

#include "engine/core/Vec3.hpp"
#include "lab/scenes/LabRun.hpp"

namespace outpost::lab::scenes {

struct LabFlightOptions {
    LabRunOptions run{.seconds = 40.0};
    engine::Vec3 start{0.0f, 5.0f, 0.0f};  // m (world)
    engine::Vec3 point{0.0f, 5.0f, 0.0f};  // the point to hold, m (world)
    // The point to face, m (world); 1000 units along +x from the held point when left out.
    std::optional<engine::Vec3> lookingPoint;
    double settle = 10.0;  // simulated s; errors count from this time on
};

struct LabFlightResult {
    // False when the gains file could not be read: the drone was not flown.
    bool gainsLoaded = true;
    engine::Vec3 finalPosition;    // m (world)
    float rmsError = 0.0f;         // m from the point, from settle on
    float maxError = 0.0f;         // m from the point, from settle on
    float maxHeadingError = 0.0f;  // normalised heading, 0..1 for 0..180 degrees
    bool touchedGround = false;
    bool allFinite = true;
    // The time from which the drone stayed within FlightRecorder::kReachRadius of the point to
    // the end of the flight, simulated s; negative if it was farther away at the end.
    double reachedAt = -1.0;
    double simSecondsPerWallSecond = 0.0;  // speed-up over real time
};

// Builds the scene in world and returns the drone's body.
engine::GameObject& buildLabFlightScene(engine::World& world, const LabFlightOptions& options);

// The flight's figures as they stand after the frames flown so far, its speed aside.
LabFlightResult labFlightResult(engine::World& world, const engine::GameObject& drone);

LabFlightResult flyLab(const LabFlightOptions& options);

}  // namespace outpost::lab::scenes
