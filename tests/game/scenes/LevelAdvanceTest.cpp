// The next-level button after a won mission: the chain of levels and modes.

#include <string>

#include <gtest/gtest.h>

#include "engine/media/Animator.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/selectLevel.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using game::shell::SharedState;

// One step of the chain: the level won, the level and mode that follow, and the counter that must
// hold the new level's number within its mode. The counter is a pointer to member, so one test
// body can read a different field for each row.
struct Advance {
    int from;
    int to;
    int mode;
    int SharedState::*counter;
    int counterValue;
};

class LevelAdvance : public PlaySceneTest, public ::testing::WithParamInterface<Advance> {};

TEST_P(LevelAdvance, NextLevelLoadsTheFollowingLevelOfTheChain) {
    const Advance step = GetParam();
    start(step.from);
    // Winning brings up the panel with the NextLevel button, so the tap has to come after it.
    mission().levelCompleted();
    ASSERT_TRUE(tap("NextLevel"));
    // The frames let the play scene load again; the record and the mission are looked up after
    // that, as the mission belongs to the new scene.
    frames(2);
    const game::shell::selectLevel& record = *game::shell::selectLevel::instance();
    EXPECT_EQ(record.selectedLevel, step.to);
    EXPECT_EQ(SharedState::of(*world).modeNo, step.mode);
    EXPECT_EQ(SharedState::of(*world).*step.counter, step.counterValue);
    EXPECT_EQ(stored(game::shell::kCutsceneKey), 0);
    // The mission of the new scene must have taken its enemy count from the new row.
    EXPECT_EQ(mission().totalEnemies, record.npctoSpawn);
}

// The modes follow each other as 1, 3, 2 and back to 1: level 20 leads to 41, level 60 to 21 and
// level 40 to 1. Counters restart with the mode, so 41 is stored as 1, and within mode 2 level 34
// is stored as 14.
INSTANTIATE_TEST_SUITE_P(Chain, LevelAdvance,
                         ::testing::Values(Advance{9, 10, 1, &SharedState::currentlevel, 10},
                                           Advance{20, 41, 3, &SharedState::currentlevel2, 1},
                                           Advance{40, 1, 1, &SharedState::currentlevel, 1},
                                           Advance{60, 21, 2, &SharedState::currentlevel1, 1},
                                           Advance{33, 34, 2, &SharedState::currentlevel1, 14}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.from) + "To" + std::to_string(info.param.to);
                         });

TEST_F(PlaySceneTest, LevelNineLeadsToLevelTenWithItsRow) {
    start(9);
    mission().levelCompleted();
    tap("NextLevel");
    frames(2);
    const game::shell::selectLevel& record = *game::shell::selectLevel::instance();
    EXPECT_EQ(record.npctoSpawn, 11);
    EXPECT_EQ(record.activeNpc, 2);
    EXPECT_EQ(record.powerOfEnemies, 150);
    EXPECT_EQ(record.TimeofLevel, 600);
}

// Level 41 writes the counter of mode 3, so the counter of mode 1 still holds 20.
TEST_F(PlaySceneTest, FromModeOneToModeThreeKeepsTheModeOneCounter) {
    start(20);
    mission().levelCompleted();
    tap("NextLevel");
    frames(2);
    EXPECT_EQ(SharedState::of(*world).currentlevel, 20);
}

struct OutsideTheChain {
    int mode;
    bool replays;
};

class AdvanceOutsideTheChain : public PlaySceneTest, public ::testing::WithParamInterface<OutsideTheChain> {};

// Level 25 is no level of modes 1 and 3, and modes 0 and 4 do not exist.
TEST_P(AdvanceOutsideTheChain, ReplaysTheLevelInAModeOrStaysOnTheRewardPanel) {
    // Level 25 is the fifth of mode 2, which is why currentlevel1 is expected to stay at 5.
    start(25);
    // The mode is changed after the scene was set up and before the win, so that level and mode
    // disagree when the button is tapped.
    SharedState::of(*world).modeNo = GetParam().mode;
    mission().levelCompleted();
    // Loading the scene again destroys this manager and empties the reference. It therefore tells
    // a replay, where it is false, from staying on the panel, where it still holds.
    const engine::Ref<game::shell::gamePlayManager> completed = game::shell::gamePlayManager::instance();
    ASSERT_TRUE(tap("NextLevel"));
    frames(2);
    EXPECT_EQ(game::shell::selectLevel::instance()->selectedLevel, 25);
    EXPECT_EQ(SharedState::of(*world).currentlevel1, 5);
    EXPECT_EQ(static_cast<bool>(completed), !GetParam().replays);
    EXPECT_EQ(shown("levelComplete"), !GetParam().replays);
    EXPECT_EQ(SharedState::of(*world).menuRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, AdvanceOutsideTheChain,
                         ::testing::Values(OutsideTheChain{1, true}, OutsideTheChain{3, true},
                                           OutsideTheChain{0, false}, OutsideTheChain{4, false}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// The pair is the level won and the mode to highlight. The order is that of the chain: level 10 of
// mode 1 points to mode 3, level 30 of mode 2 to mode 1, and level 50 of mode 3 to mode 2.
class TenthLevel : public PlaySceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TenthLevel, ReturnsToTheModeScreenWithTheNextModeHighlighted) {
    const auto [level, highlighted] = GetParam();
    start(level);
    mission().levelCompleted();
    ASSERT_TRUE(tap("NextLevel"));
    // One frame only: the stored flag must be read before the menu opens in the next frame and
    // clears it.
    frames(1);
    EXPECT_EQ(stored(game::shell::kModeAnimKey), highlighted);
    EXPECT_EQ(stored(game::shell::kNextLevelKey), 1);
    EXPECT_EQ(SharedState::of(*world).menuRequests, 1);
    // The menu opens on the mode screen with the next mode's entry drawing the eye, and takes
    // the flag back.
    frames(1);
    EXPECT_EQ(world->scenes().activeScene().index, 1);
    EXPECT_TRUE(shown("modescreen"));
    EXPECT_FALSE(shown("menuscreen"));
    EXPECT_EQ(stored(game::shell::kNextLevelKey), 0);
    const int nextMode = highlighted;
    EXPECT_TRUE(object("mode" + std::to_string(nextMode)).getComponent<engine::Animator>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, TenthLevel, ::testing::Values(std::pair{10, 3}, std::pair{30, 1}, std::pair{50, 2}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

// The record keeps level 14 through the reload, while the failed state goes with the old mission.
TEST_F(PlaySceneTest, RetryReplaysTheSameLevel) {
    start(14);
    mission().levelFailed();
    ASSERT_TRUE(tap("Retry"));
    frames(2);
    EXPECT_EQ(game::shell::selectLevel::instance()->selectedLevel, 14);
    EXPECT_FALSE(mission().IsLevelFailed);
}

}  // namespace
}  // namespace outpost::testing
