/*
 * Steps an already built world one frame at a time and measures how fast it ran. The recorder's
 * trace is set before the first frame so that it misses no physics step, and the observers look
 * once before any frame and again after each one, ahead of afterFrame.
 */
#include "lab/scenes/LabRun.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "lab/scenes/GivenGains.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::World;

std::optional<double> runLabFrames(World& world, GameObject& drone, const LabRunOptions& run,
                                   const std::function<bool()>& over,
                                   const std::function<void(const GameObject&)>& afterFrame) {
    drone.getComponent<navigation::FlightRecorder>()->trace = run.trace;
    const long frames = std::lround(run.seconds / run.frameSeconds);
    // At least 1, because the progress check divides by it: frames of 3 s would round to 0.
    const long framesPerSecond = std::max(1L, std::lround(1.0 / run.frameSeconds));
    FlightObservers observers(run.snapshot, run.watch);
    const auto seen = [&] { observers(world, drone, run.frameSeconds); };
    const auto flown = [&] {
        seen();
        if (afterFrame) afterFrame(drone);
    };
    const auto began = std::chrono::steady_clock::now();
    seen();
    if (frames > 0) world.runFrame(run.frameSeconds);
    // Given gains are applied during the first frame, so this frame runs apart from the loop and
    // its failure ends the run before afterFrame sees the drone.
    if (const auto* given = drone.getComponent<GivenGains>(); given && !given->applied()) {
        return std::nullopt;
    }
    flown();
    for (long i = 1; i < frames && !(over && over()); ++i) {
        world.runFrame(run.frameSeconds);
        flown();
        if (run.progress && i % framesPerSecond == 0) run.progress(world.time().time);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began - observers.picturing();
    return wall.count() > 0.0 ? world.time().fixedTime / wall.count() : 0.0;
}

}  // namespace outpost::lab::scenes
