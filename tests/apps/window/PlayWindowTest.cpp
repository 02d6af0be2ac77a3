// The game in a real window on a virtual X server: a level the bot plays goes bit for bit as it
// does headless while every frame is drawn, and clicks pushed through the window's event queue
// work the game's buttons under them, or fire beside them (skipped, not failed, where Xvfb is
// missing). Without a display the command says why and fails.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlEvents.hpp"
#include "apps/bots/Bot.hpp"
#include "apps/window/PlayWindow.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "game/combat/InputControl.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/loading.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"
#include "support/VirtualDisplay.hpp"
#include "support/game/StateHash.hpp"

namespace outpost::apps {
namespace {

using testing::TestWorld;

constexpr float kFrame = 1.0f / 60.0f;

using testing::pushPointer;

class PlayWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.running()) GTEST_SKIP() << "no virtual display: " << display_.reason();
    }

    // A window on world; the test fails when it does not open.
    static std::unique_ptr<PlayWindow> open(TestWorld& world) {
        auto window = PlayWindow::open(world, kFrame);
        if (!window) {
            ADD_FAILURE() << window.error();
            return nullptr;
        }
        return std::move(*window);
    }

    // The centre of the object's widget, in the window's pixels, once a drawn frame has laid
    // it out; the frames run meanwhile, up to seconds of them.
    static std::optional<std::array<int, 2>> centreOf(PlayWindow& window, const engine::GameObject& object,
                                                      double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            window.advance(kFrame);
            if (const auto box = window.screen().boxOf(object)) {
                return std::array<int, 2>{static_cast<int>(box->topLeft.x + box->size.x / 2.0f),
                                          static_cast<int>(box->topLeft.y + box->size.y / 2.0f)};
            }
        }
        return std::nullopt;
    }

    static void run(PlayWindow& window, double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame)
            window.advance(kFrame);
    }

    testing::VirtualDisplay& display_ = testing::VirtualDisplay::shared();
};

// What a level played by the bot went through: the state hash after every logic frame, and
// the kills at the end.
struct Playthrough {
    std::vector<std::uint64_t> hashes;
    int kills = 0;
};

Playthrough playLevel(int level, int frames, bool inWindow) {
    TestWorld world(engine::WorldOptions{.seed = 7});
    game::scenes::registerGameScenes(world);
    EXPECT_TRUE(game::shell::startLevel(world, level));
    world.store().setInt(game::shell::kCutsceneKey, 0);
    Bot bot(world);
    std::unique_ptr<PlayWindow> window;
    if (inWindow) {
        auto opened = PlayWindow::open(world, kFrame);
        if (!opened) {
            ADD_FAILURE() << opened.error();
            return {};
        }
        window = std::move(*opened);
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
    if (const auto* mission = game::shell::gamePlayManager::instance().get())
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

TEST_F(PlayWindowTest, AClickOnTheConsentButtonAcceptsAndTheMenuFollows) {
    TestWorld world;
    game::scenes::registerGameScenes(world);
    const std::unique_ptr<PlayWindow> window = open(world);
    ASSERT_TRUE(window);
    world.scenes().loadSceneNow(game::shell::kStartupSceneIndex);
    engine::GameObject* accept = engine::findAnyObject(world, "accept");
    ASSERT_NE(accept, nullptr);
    const auto at = centreOf(*window, *accept, 10.0);
    ASSERT_TRUE(at) << "the consent button was never shown";
    EXPECT_EQ(world.store().getInt(game::shell::kPolicyIsKey), 0);
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        pushPointer(type, (*at)[0], (*at)[1]);
    run(*window, 3 * kFrame);
    EXPECT_EQ(world.store().getInt(game::shell::kPolicyIsKey), 1);
    EXPECT_FALSE(accept->activeInHierarchy());
    run(*window, game::shell::loading::kMenuDelayAfterConsent + 0.25);
    EXPECT_EQ(world.scenes().activeScene().index, game::shell::kMenuSceneIndex);
}

TEST_F(PlayWindowTest, APressOnATouchButtonIsTheButtonsAndAPressBesideItFiresWhileTheRightButtonLooks) {
    TestWorld world(engine::WorldOptions{.seed = 1});
    game::scenes::registerGameScenes(world);
    ASSERT_TRUE(game::shell::startLevel(world, 1));
    world.store().setInt(game::shell::kCutsceneKey, 0);
    const std::unique_ptr<PlayWindow> window = open(world);
    ASSERT_TRUE(window);
    run(*window, 2 * kFrame);
    engine::GameObject* jump = engine::findAnyObject(world, "jump");
    ASSERT_NE(jump, nullptr);
    const auto onButton = centreOf(*window, *jump, 1.0);
    ASSERT_TRUE(onButton);
    const game::combat::InputControl& input = *game::combat::InputControl::instance();
    // The pointer rests on the button for a frame, as a hand moves it there before pressing.
    pushPointer(SDL_MOUSEMOTION, (*onButton)[0], (*onButton)[1]);
    run(*window, kFrame);
    pushPointer(SDL_MOUSEBUTTONDOWN, (*onButton)[0], (*onButton)[1]);
    run(*window, kFrame);
    EXPECT_FALSE(input.fireHold);
    pushPointer(SDL_MOUSEBUTTONUP, (*onButton)[0], (*onButton)[1]);
    const int besideX = PlayWindow::kWidth / 2;
    const int besideY = PlayWindow::kHeight * 3 / 4;
    pushPointer(SDL_MOUSEMOTION, besideX, besideY);
    run(*window, kFrame);
    pushPointer(SDL_MOUSEBUTTONDOWN, besideX, besideY);
    run(*window, kFrame);
    EXPECT_TRUE(input.fireHold);
    // Firing, the player still turns the view with the right button.
    const auto& camera = *input.gameObject().getComponentInChildren<game::kit::KitCamera>();
    const float yaw = camera.yaw();
    pushPointer(SDL_MOUSEBUTTONDOWN, besideX, besideY, SDL_BUTTON_RIGHT);
    pushPointer(SDL_MOUSEMOTION, besideX + 10, besideY);
    run(*window, kFrame);
    EXPECT_NE(camera.yaw(), yaw);
    pushPointer(SDL_MOUSEBUTTONUP, besideX, besideY);
    run(*window, kFrame);
    EXPECT_FALSE(input.fireHold);
}

class PlayWindowCommand : public testing::ScratchFolderTest {
protected:
    // The command with no display to open a window on: SDL is left only the driver it falls
    // back on where there is none, whatever this machine has.
    [[nodiscard]] testing::ProcessOutcome play(std::vector<std::string> arguments) const {
        std::vector<std::string> argv{
            "/usr/bin/env", "-u",   "DISPLAY",  "-u",     "WAYLAND_DISPLAY",       "SDL_VIDEODRIVER=offscreen",
            OUTPOST_BINARY, "play", "--window", "--data", (root / "data").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return testing::runProcess(argv, root);
    }
};

TEST_F(PlayWindowCommand, WithoutADisplayItSaysWhyAndFails) {
    const auto run = play({"--level", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.err.find("play: cannot open the game's window (no display: SDL found only its \"offscreen\" video driver)"),
        std::string::npos)
        << run.err;
}

TEST_F(PlayWindowCommand, WithNoDisplayNamedItSaysSoWithoutProbingOne) {
    const std::vector<std::string> argv{"/usr/bin/env",
                                        "-u",
                                        "DISPLAY",
                                        "-u",
                                        "WAYLAND_DISPLAY",
                                        "-u",
                                        "SDL_VIDEODRIVER",
                                        "-u",
                                        "XDG_RUNTIME_DIR",
                                        OUTPOST_BINARY,
                                        "play",
                                        "--window",
                                        "--data",
                                        (root / "data").string()};
    const auto run = testing::runProcess(argv, root);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display: neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << run.err;
}

TEST_F(PlayWindowCommand, TheBotPlaysOnlyALevelInTheWindow) {
    const auto run = play({"--bot"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("give --level with --bot --window"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace outpost::apps
