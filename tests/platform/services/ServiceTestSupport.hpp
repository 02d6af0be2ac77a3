#pragma once
// Pumping a world until a service's answer has arrived: service threads run on real time,
// so a test waits for the outcome rather than counting frames.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/World.hpp"

namespace outpost::testing {

// Runs frames until done() holds, for at most timeout of real time; answers done().
inline bool pumpUntil(platform::World& world, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        world.runFrame(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Runs frames for a stretch of real time, for checking that something does not happen.
inline void pumpFor(platform::World& world, std::chrono::milliseconds duration) {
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
