/*
 * Runs a level in a world that lives only for the call, so afterFrame must not keep references
 * into it.
 */
#include "BotPlaythrough.hpp"

#include <gtest/gtest.h>

#include "apps/Bot.hpp"
#include "platform/store/SettingsStore.hpp"
#include "scenes/PlayScene.hpp"
#include "shell/LevelStart.hpp"
#include "shell/StoredKeys.hpp"

namespace outpost::testing {

void playWithBot(int level, std::uint32_t seed, int frames, const std::function<void(TestWorld&)>& afterFrame) {
    TestWorld world(platform::WorldOptions{.seed = seed});
    scenes::registerPlayScene(world);
    EXPECT_TRUE(shell::startLevel(world, level));
    world.store().setInt(shell::kCutsceneKey, 0);
    apps::Bot bot(world);
    for (int i = 0; i < frames; ++i) {
        // The bot acts first, so afterFrame sees the state after that action and its frame.
        bot.act();
        world.runFrame(1.0f / 60.0f);
        afterFrame(world);
    }
}

}  // namespace outpost::testing
