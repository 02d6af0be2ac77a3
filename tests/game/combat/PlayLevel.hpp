#pragma once
// A fixture that plays a level of the real play scene from its start, and finds its NPCs,
// their body parts and the player.

#include <vector>

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/ropeOff.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat::testing {

using outpost::testing::TestWorld;

class PlayLevel : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld world{engine::WorldOptions{.seed = 11}};

    // Starts the level and runs until the player has taken over from the intro.
    void play(int level) {
        scenes::registerPlayScene(world);
        ASSERT_TRUE(shell::startLevel(world, level));
        for (int i = 0; i < 60 * 12 && !(shell::ropeOff::instance() && shell::ropeOff::instance()->Isstart); ++i) {
            world.runFrame(kFrame);
        }
        ASSERT_TRUE(shell::ropeOff::instance() && shell::ropeOff::instance()->Isstart);
    }
    // Runs until n NPCs are alive, with at most a minute of play.
    std::vector<kit::KitNpcDamage*> aliveNpcs(std::size_t n) {
        for (int i = 0; i < 60 * 60 && alive().size() < n; ++i)
            world.runFrame(kFrame);
        auto found = alive();
        EXPECT_GE(found.size(), n);
        return found;
    }
    [[nodiscard]] std::vector<kit::KitNpcDamage*> alive() const {
        std::vector<kit::KitNpcDamage*> found;
        for (auto* npc : world.findObjectsOfType<kit::KitNpcDamage>()) {
            if (!npc->dead()) found.push_back(npc);
        }
        return found;
    }
    static LocationDamage& part(const kit::KitNpcDamage& npc, bool head) {
        for (auto* p : npc.gameObject().getComponentsInChildren<LocationDamage>()) {
            if (p->headShot.has_value() == head) return *p;
        }
        ADD_FAILURE() << "no such body part";
        return *npc.gameObject().getComponentInChildren<LocationDamage>();
    }
    // A hit by the player on the part from distance units away, as the kit delivers it.
    static void shoot(LocationDamage& part, float damage, float distance, bool isExplosion = false) {
        const engine::Vec3 at = part.transform().position();
        part.ApplyDamage(damage, {0.0f, 0.0f, -1.0f}, at + engine::Vec3{0.0f, 0.0f, distance}, nullptr, true,
                         isExplosion);
    }
    [[nodiscard]] int headReward() { return world.store().getInt(shell::kHeadRewardKey); }
    [[nodiscard]] shell::gamePlayManager& mission() const { return *shell::gamePlayManager::instance(); }
    [[nodiscard]] kit::KitPlayer& player() const { return *world.findObjectOfType<kit::KitPlayer>(); }
    [[nodiscard]] InputControl& input() const { return *InputControl::instance(); }
};

}  // namespace outpost::game::combat::testing
