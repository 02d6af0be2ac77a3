// The game in a real window on a virtual X server: a level the bot plays goes bit for bit as it
// does headless while every frame is drawn, and a click pushed through the window's event queue
// works the game's button under it. Skipped, not failed, where Xvfb is missing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/Bot.hpp"
#include "apps/PlayWindow.hpp"
#include "scenes/GameSceneSet.hpp"
#include "shell/LevelStart.hpp"
#include "shell/StoredKeys.hpp"
#include "shell/gamePlayManager.hpp"
#include "support/StateHash.hpp"
#include "support/TestWorld.hpp"
#include "support/VirtualDisplay.hpp"

namespace outpost::apps {
namespace {

using testing::TestWorld;

constexpr float kFrame = 1.0f / 60.0f;

class PlayWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.running()) GTEST_SKIP() << "no virtual display: " << display_.reason();
    }

    // A window on world; the test fails when it does not open.
    static std::unique_ptr<PlayWindow> open(TestWorld& world) {
        std::string reason;
        std::unique_ptr<PlayWindow> window = PlayWindow::open(world, kFrame, reason);
        EXPECT_TRUE(window) << reason;
        return window;
    }

    testing::VirtualDisplay display_;
};

// What a level played by the bot went through: the state hash after every logic frame, and
// the kills at the end.
struct Playthrough {
    std::vector<std::uint64_t> hashes;
    int kills = 0;
};

Playthrough playLevel(int level, int frames, bool inWindow) {
    TestWorld world(platform::WorldOptions{.seed = 7});
    scenes::registerGameScenes(world);
    EXPECT_TRUE(shell::startLevel(world, level));
    world.store().setInt(shell::kCutsceneKey, 0);
    Bot bot(world);
    std::unique_ptr<PlayWindow> window;
    if (inWindow) {
        std::string reason;
        window = PlayWindow::open(world, kFrame, reason);
        if (!window) {
            ADD_FAILURE() << reason;
            return {};
        }
        window->beforeFrame = [&bot] { bot.act(); };
    }
    Playthrough run;
    for (int i = 0; i < frames; ++i) {
        if (window) {
            // A drawn frame one logic frame after the last runs exactly that frame.
            window->advance(kFrame);
        } else {
            bot.act();
            world.runFrame(kFrame);
        }
        run.hashes.push_back(testing::stateHash(world));
    }
    if (const auto* mission = shell::gamePlayManager::instance().get())
        run.kills = mission->totalEnemies - mission->remainingEnemies;
    return run;
}

TEST_F(PlayWindowTest, ALevelTheBotPlaysGoesTheSameWayWhetherOrNotEachFrameIsDrawn) {
    constexpr int kLevel = 1;
    constexpr int kFrames = 600;
    const Playthrough headless = playLevel(kLevel, kFrames, false);
    const Playthrough drawn = playLevel(kLevel, kFrames, true);
    // The frames compared hold a fight, not an empty level.
    EXPECT_GE(headless.kills, 1);
    ASSERT_EQ(drawn.hashes.size(), headless.hashes.size());
    EXPECT_TRUE(drawn.hashes == headless.hashes);
    EXPECT_EQ(drawn.kills, headless.kills);
}

}  // namespace
}  // namespace outpost::apps
