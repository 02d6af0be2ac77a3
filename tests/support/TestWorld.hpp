#pragma once
// A world for behaviour tests: build a scene, run frames, read the log and the store. It is
// the current world of its thread while it lives, so a test may call its components directly.

#include <chrono>
#include <string_view>

#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"

namespace outpost::testing {

class TestWorld : public engine::World {
public:
    // Where every test world's wall clock starts, so that a test's course never depends on
    // when it runs: 2026-12-23T10:00:00Z.
    static constexpr std::chrono::sys_seconds kClockStart{std::chrono::seconds{1'798'020'000}};

    explicit TestWorld(engine::WorldOptions options = {}) : World(options), current_(*this) {
        clock().set(kClockStart);
    }

    // Runs n frames of frameSeconds real time each.
    void frames(int n, float frameSeconds = 1.0f / 60.0f);
    [[nodiscard]] bool logged(std::string_view line) const;

private:
    Current current_;
};

}  // namespace outpost::testing
