#pragma once
// What the laboratory's flight scenes share: their world, the ground, the gains a drone may be
// given, and what looks at a flight between its frames.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/World.hpp"

namespace outpost::lab::scenes {

engine::WorldOptions labWorldOptions(std::uint32_t seed, bool echoLog);

engine::GameObject& buildLabGround(engine::World& world);

// With a gain vector, the drone flies only with it, applied on its first frame.
void readGainsIfGiven(engine::GameObject& drone, const std::optional<std::vector<float>>& gains);

// Told the simulated time once a simulated second, so a long flight can show how far it is.
using FlightProgress = std::function<void(double simulatedSeconds)>;

// Shown the world once, after the frame whose simulated time is nearest to at (before the first
// frame for 0), to look at it without changing it: a picture of the flight.
struct FlightSnapshot {
    double at = 0.0;  // simulated s
    std::function<void(engine::World&, const engine::GameObject& drone)> take;
};

// Shown the world before the first frame and after every frame, to watch the flight while it
// runs without changing it; it may take its time, as a window that paces the flight does.
using FlightWatch = std::function<void(engine::World&, const engine::GameObject& drone)>;

// What looks at a flight between its frames: the snapshot, once when its time has come, and the
// watch, every time. Keeps the wall time the picture took, which a flight's speed leaves out.
class FlightObservers {
public:
    FlightObservers(const FlightSnapshot& snapshot, const FlightWatch& watch)
        : snapshot_(snapshot), watch_(watch), taken_(!snapshot.take) {}
    void operator()(engine::World& world, const engine::GameObject& drone, float frameSeconds);
    [[nodiscard]] std::chrono::steady_clock::duration picturing() const { return picturing_; }

private:
    const FlightSnapshot& snapshot_;
    const FlightWatch& watch_;
    bool taken_;
    std::chrono::steady_clock::duration picturing_{};
};

}  // namespace outpost::lab::scenes
