#pragma once
// A play scene started as the menu starts a level, for tests that drive whole missions.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/levelLoad.hpp"
#include "support/TestWorld.hpp"

namespace outpost::testing {

class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Starts the level on a fresh world and runs until the player has control, or, with
    // arrival, until the arrival scene has begun.
    void start(int level, std::uint32_t seed = 1, bool arrival = false);

    [[nodiscard]] game::shell::gamePlayManager& mission() const;
    [[nodiscard]] game::shell::levelLoad& loader() const;
    [[nodiscard]] game::kit::KitPlayer& player() const;
    [[nodiscard]] engine::GameObject& object(std::string_view name) const;
    [[nodiscard]] bool shown(std::string_view name) const;
    // Taps the button of the shown object of that name; false when it refuses.
    bool tap(std::string_view name) const;
    [[nodiscard]] int stored(std::string_view key) const;
    [[nodiscard]] std::string text(std::string_view name) const;
    // A hit by the player on the NPC's part ("head" or "body") from distance units away, as
    // the kit's weapons deliver it.
    void shoot(game::kit::KitNpcDamage& npc, std::string_view part, float damage, float distance) const;
    void frames(int n, float seconds = kFrame) const { world->frames(n, seconds); }

    // A development build in the desktop editor, for the worlds start() makes.
    bool developerMode = false;
    // Runs once the level is picked and before the play scene is built, as the menu's store
    // leaves its choices.
    std::function<void(TestWorld&)> beforeScene;
    std::unique_ptr<TestWorld> world;
};

}  // namespace outpost::testing
