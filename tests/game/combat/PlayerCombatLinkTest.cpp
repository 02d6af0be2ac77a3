// The mission controller lets go of the player's controls through the link that the play
// scene hands it: only the fire button when it pauses, everything when the video reward
// returns to the mission or the mission ends.

#include <gtest/gtest.h>

#include "PlayLevel.hpp"
#include "support/CaseNames.hpp"

namespace outpost::game::combat::testing {
namespace {

struct Release {
    const char* name;
    void (shell::gamePlayManager::*action)();
    bool everything;
};

class PlayerCombatLinkTest : public PlayLevel, public ::testing::WithParamInterface<Release> {
protected:
    void SetUp() override { play(2); }
};

TEST_P(PlayerCombatLinkTest, TheMissionLetsGoOfTheHeldControls) {
    input().fire();
    input().reload();
    input().run();
    input().nextWeapon();
    (mission().*GetParam().action)();
    const bool everything = GetParam().everything;
    EXPECT_FALSE(input().fireHold);
    EXPECT_EQ(input().reloadPress, !everything);
    EXPECT_EQ(input().sprintHold, !everything);
    EXPECT_EQ(input().selectNextPress, !everything);
    EXPECT_EQ(input().IsComplete, everything);
}

INSTANTIATE_TEST_SUITE_P(Actions, PlayerCombatLinkTest,
                         ::testing::Values(Release{"Pause", &shell::gamePlayManager::pause_game, false},
                                           Release{"VideoReward", &shell::gamePlayManager::rewardedVideo, true},
                                           Release{"LevelComplete", &shell::gamePlayManager::levelCOmpleteEndScreen,
                                                   true}),
                         outpost::testing::caseName);

}  // namespace
}  // namespace outpost::game::combat::testing
