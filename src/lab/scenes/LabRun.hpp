#pragma once
// What every laboratory run has and does, whatever its scene: one drone with its settings and
// gains in a world of its own seed, flown headless at a fixed frame time, as fast as the machine
// allows, for its seconds or until its kind says it is over, looked at between frames, and then
// summarised. A kind of run says only what is its own: its scene, its figures, its end and what it
// keeps of its drone after each frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/World.hpp"
#include "lab/navigation/FlightRecorder.hpp"
#include "lab/scenes/DroneConfig.hpp"
#include "lab/scenes/LabWorld.hpp"

namespace outpost::lab::scenes {

struct LabRunOptions {
    DroneConfig drone{};
    double seconds = 0.0;               // simulated s; each kind of run gives its own
    std::uint32_t seed = 0;             // of the world's shared random generator
    float frameSeconds = 1.0f / 60.0f;  // real seconds a frame
    // A gain vector the drone flies with instead of the default gains.
    std::optional<std::vector<float>> gains{};
    bool echoLog = false;
    FlightSnapshot snapshot{};
    FlightWatch watch{};
    // Handed every physics step of the drone.
    std::function<void(const navigation::FlightSample&)> trace{};
    FlightProgress progress{};
};

// A kind of run. build makes its scene in the run's world and answers the drone's body, which
// carries a FlightRecorder; figures reads its result after the frames flown, its speed aside;
// over, asked before every frame after the first, ends it before its time; afterFrame sees the
// drone after every frame, once the run's observers have.
template <class Result>
struct LabRunKind {
    std::function<engine::GameObject&(engine::World&)> build;
    std::function<Result(engine::World&, const engine::GameObject& drone)> figures;
    std::function<bool()> over = {};
    std::function<void(const engine::GameObject& drone)> afterFrame = {};
};

// Runs world for the run's seconds in frames of its frameSeconds, or until over, with the run's
// observers, trace and progress, and answers the simulated seconds per wall second, or nullopt
// after the first frame when the drone was to read gains and has none.
std::optional<double> runLabFrames(engine::World& world, engine::GameObject& drone, const LabRunOptions& run,
                                   const std::function<bool()>& over = {},
                                   const std::function<void(const engine::GameObject&)>& afterFrame = {});

// A run of this kind in world, made with labWorldOptions; a result whose gainsLoaded is false when
// the drone found no gains to fly with.
template <class Result>
Result runLabIn(engine::World& world, const LabRunOptions& run, const LabRunKind<Result>& kind) {
    engine::GameObject& drone = kind.build(world);
    const std::optional<double> speed = runLabFrames(world, drone, run, kind.over, kind.afterFrame);
    if (!speed) {
        Result unflown;
        unflown.gainsLoaded = false;
        return unflown;
    }
    Result result = kind.figures(world, drone);
    result.simSecondsPerWallSecond = *speed;
    return result;
}

// The same in a world of the run's own.
template <class Result>
Result runLab(const LabRunOptions& run, const LabRunKind<Result>& kind) {
    engine::World world(labWorldOptions(run.seed, run.echoLog));
    return runLabIn(world, run, kind);
}

}  // namespace outpost::lab::scenes
