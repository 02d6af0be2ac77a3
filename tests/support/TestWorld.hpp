#pragma once
// A world for behaviour tests: build a scene, run frames, read the log and the store. It is
// the current world of its thread while it lives, so a test may call its components directly.

#include <string_view>

#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"

namespace outpost::testing {

class TestWorld : public platform::World {
public:
    explicit TestWorld(platform::WorldOptions options = {}) : World(options), current_(*this) {}

    // Runs n frames of frameSeconds real time each.
    void frames(int n, float frameSeconds = 1.0f / 60.0f);
    [[nodiscard]] bool logged(std::string_view line) const;

private:
    Current current_;
};

}  // namespace outpost::testing
