#pragma once
// Pumping a world until a service's answer has arrived. The simulated services answer by the
// world's frame time, so a test runs frames until the outcome is there.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/World.hpp"

namespace outpost::testing {

// Runs frames of 0.02 s until done() holds, for at most timeout of frame time; answers done().
inline bool pumpUntil(engine::World& world, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(120)) {
    const auto frames = timeout.count() / 20;
    for (long frame = 0; frame < frames && !done(); ++frame)
        world.runFrame(0.02f);
    return done();
}

// Runs frames for a stretch of frame time, for checking that something does not happen.
inline void pumpFor(engine::World& world, std::chrono::milliseconds duration) {
    pumpUntil(
        world, [] { return false; }, duration);
}

// What a listener saw, and on which thread.
struct Heard {
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void operator()(std::string event) {
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
    [[nodiscard]] bool has(const std::string& event) const {
        for (const auto& e : events) {
            if (e == event) return true;
        }
        return false;
    }
    [[nodiscard]] bool allOn(std::thread::id thread) const {
        for (auto t : threads) {
            if (t != thread) return false;
        }
        return true;
    }
};

}  // namespace outpost::testing
