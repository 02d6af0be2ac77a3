#include "lab/scenes/LabWorld.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/physics/BoxCollider.hpp"
#include "lab/scenes/GainsFile.hpp"
#include "lab/tuning/configReader.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::World;

engine::WorldOptions labWorldOptions(std::uint32_t seed, const std::optional<std::filesystem::path>& gains,
                                     bool echoLog) {
    engine::WorldOptions options{.seed = seed, .echoLog = echoLog};
    if (gains) options.desktopFolder = GainsFile::at(*gains).desktop;
    return options;
}

GameObject& buildLabGround(World& world) {
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
    return ground;
}

void readGainsIfGiven(GameObject& drone, const std::optional<std::filesystem::path>& gains) {
    if (gains) readGainsFrom(drone, GainsFile::at(*gains));
}

void FlightObservers::operator()(World& world, const GameObject& drone, float frameSeconds) {
    if (!taken_ && world.time().time + 0.5 * frameSeconds > snapshot_.at) {
        const auto start = std::chrono::steady_clock::now();
        snapshot_.take(world, drone);
        picturing_ = std::chrono::steady_clock::now() - start;
        taken_ = true;
    }
    if (watch_) watch_(world, drone);
}

std::optional<double> runLabFlight(World& world, GameObject& drone, double seconds, float frameSeconds,
                                   const FlightProgress& progress, const FlightSnapshot& snapshot,
                                   const FlightWatch& watch) {
    const long frames = std::lround(seconds / frameSeconds);
    const long framesPerSecond = std::max(1L, std::lround(1.0 / frameSeconds));
    FlightObservers observers(snapshot, watch);
    const auto seen = [&] { observers(world, drone, frameSeconds); };
    const auto began = std::chrono::steady_clock::now();
    seen();
    if (frames > 0) world.runFrame(frameSeconds);
    if (const auto* reader = drone.getComponent<tuning::configReader>(); reader && !reader->applied()) {
        return std::nullopt;
    }
    seen();
    for (long i = 1; i < frames; ++i) {
        world.runFrame(frameSeconds);
        seen();
        if (progress && i % framesPerSecond == 0) progress(world.time().time);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began - observers.picturing();
    return wall.count() > 0.0 ? world.time().fixedTime / wall.count() : 0.0;
}

}  // namespace outpost::lab::scenes
