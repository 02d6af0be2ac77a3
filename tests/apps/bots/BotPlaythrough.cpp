/*
 * Runs one level of the play scene in a test world of its own, the bot acting before each frame,
 * and lends that world to the caller's callback after every frame.
 */
#include "BotPlaythrough.hpp"

#include <gtest/gtest.h>

#include "apps/bots/Bot.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::testing {

void playWithBot(int level, std::uint32_t seed, int frames, const std::function<void(TestWorld&)>& afterFrame) {
    TestWorld world(engine::WorldOptions{.seed = seed});
    game::scenes::registerPlayScene(world);
    // A level that does not start is reported as a failure, but the frames still run.
    EXPECT_TRUE(game::shell::startLevel(world, level));
    world.store().setInt(game::shell::kCutsceneKey, 0);
    apps::Bot bot(world);
    for (int i = 0; i < frames; ++i) {
        bot.act();
        world.runFrame(1.0f / 60.0f);
        afterFrame(world);
    }
}

}  // namespace outpost::testing
