// The mission run: revive offer, countdown warning and time-out, the last kill, lighting,
// the airdrop button and the arrival scene.

#include <string>

#include <gtest/gtest.h>

#include "engine/media/AudioSource.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Text.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"
#include "game/combat/InputControl.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/ropeOff.hpp"
#include "support/CaseNames.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using engine::Color;

// The panel opens at 10 exactly, not just below it. While it is open the player is held at 300 hit
// points, and the real value of 10 waits in hitpointTemp.
TEST_F(PlaySceneTest, ReviveOpensWhenHitPointsFallToTenAndNotBefore) {
    start(3);
    player().hitPoints = 12.0f;
    frames(1);
    EXPECT_FALSE(shown("rewardedpanel"));
    player().hitPoints = 10.0f;
    frames(1);
    EXPECT_TRUE(shown("rewardedpanel"));
    EXPECT_FALSE(shown("HoskUi"));
    EXPECT_EQ(player().hitPoints, 300.0f);
    EXPECT_EQ(mission().hitpointTemp, 10.0f);
    EXPECT_EQ(world->time().timeScale, 0.0f);
}

// The offer covers values above zero up to 10. Zero counts as dead, and ten frames show that
// nothing raises it again.
TEST_F(PlaySceneTest, ReviveNeverOpensAtZeroHitPoints) {
    start(3);
    player().hitPoints = 0.0f;
    frames(10);
    EXPECT_FALSE(shown("rewardedpanel"));
    EXPECT_EQ(player().hitPoints, 0.0f);
}

TEST_F(PlaySceneTest, ReviveCountdownRunsOutInRealTimeAndFailsTheMission) {
    start(3);
    player().hitPoints = 5.0f;
    frames(1);
    // The panel has stopped the game clock, so the countdown has to use real time. It is still
    // open after 241 frames, about four seconds, and has run out by 303, just past five.
    frames(4 * 60);
    EXPECT_FALSE(mission().IsLevelFailed);
    frames(62);
    EXPECT_TRUE(mission().IsLevelFailed);
    EXPECT_EQ(text("failtext"), "LEVEL FAILED!");
    EXPECT_TRUE(shown("failedendscreenUi"));
    EXPECT_FALSE(shown("rewardedpanel"));
}

TEST_F(PlaySceneTest, VideoRewardReturnsToTheMissionWithTheExtraLife) {
    start(3);
    // The flag is set before the panel opens, and the player returns with 240 hit points instead
    // of the 300 held during the offer.
    mission().isClickedextraLives = true;
    player().hitPoints = 8.0f;
    frames(1);
    mission().rewardedVideo();
    EXPECT_EQ(player().hitPoints, 240.0f);
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_FALSE(shown("rewardedpanel"));
    EXPECT_TRUE(shown("HoskUi"));
}

// The warning's three signs, red text, sound and lowered music, are each compared with warns, so a
// case also fails if one sign disagrees with the others.
struct Warning {
    float secondsLeft;
    bool warns;
};

class CountdownWarning : public PlaySceneTest, public ::testing::WithParamInterface<Warning> {};

TEST_P(CountdownWarning, HoldsBetweenOneAndThirtySeconds) {
    const Warning w = GetParam();
    start(2);
    // The frame below takes kFrame off the clock, so adding it first makes the mission see exactly
    // secondsLeft.
    loader().totalTime = w.secondsLeft + kFrame;
    frames(1);
    EXPECT_EQ(object("timerText").getComponent<engine::Text>()->color == Color::red(), w.warns);
    EXPECT_EQ(shown("timerSound"), w.warns);
    EXPECT_EQ(mission().Musics[0]->volume == 0.1f, w.warns);
}

// The 0.5 case shows that the warning ends before the clock does, and 45 that it has not begun.
INSTANTIATE_TEST_SUITE_P(SecondsLeft, CountdownWarning,
                         ::testing::Values(Warning{29.5f, true}, Warning{0.5f, false}, Warning{45.0f, false}),
                         [](const auto& info) { return "Seconds" + caseNumber(info.param.secondsLeft); });

TEST_F(PlaySceneTest, TimeOutWithNoEnemyLeftCompletesWithoutTheVictoryScreen) {
    start(1);
    const int cash = stored(game::shell::kCashKey);
    // Setting the count directly skips the path of a last kill, so only the expiring clock can
    // complete the mission.
    mission().remainingEnemies = 0;
    // Less than one frame is left, so the first step goes past zero.
    loader().totalTime = 0.01f;
    frames(3);
    EXPECT_TRUE(shown("levelComplete"));
    EXPECT_FALSE(shown("endscreenUi"));
    EXPECT_FALSE(mission().IsLevelFailed);
    EXPECT_EQ(stored(game::shell::kCashKey), cash + 500);
}

TEST_F(PlaySceneTest, TheClockStaysAtZeroWhenTheCountdownStepsPastIt) {
    start(1);
    mission().remainingEnemies = 0;
    loader().totalTime = 0.01f;
    // Each frame is checked by itself, since a clock going below zero could show a wrong text for
    // one frame and then recover.
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        EXPECT_EQ(text("timeTxt"), "0:00") << frame;
    }
}

// Both conditions are met in the same frame: 5 hit points would open the revive offer, but the
// empty clock wins. It sets the hit points to 0 and leaves time running, which the delayed fail
// panel needs.
TEST_F(PlaySceneTest, TimeRunningOutAsHitPointsFallFailsWithoutARevive) {
    start(1);
    player().hitPoints = 5.0f;
    loader().totalTime = 0.0f;
    frames(1);
    EXPECT_TRUE(shown("failedendscreenUi"));
    EXPECT_FALSE(shown("rewardedpanel"));
    EXPECT_EQ(player().hitPoints, 0.0f);
    EXPECT_EQ(world->time().timeScale, 1.0f);
    frames(3 * 60 + 2);
    EXPECT_TRUE(shown("levelFail"));
}

// The counterpart of the time-out with no enemies: the same expired clock now fails the mission,
// with its own text instead of the one for a lost revive.
TEST_F(PlaySceneTest, TimeOutWithEnemiesLeftFails) {
    start(1);
    loader().totalTime = 0.01f;
    frames(3);
    EXPECT_EQ(text("failtext"), "TIMES UP!");
    EXPECT_TRUE(shown("failedendscreenUi"));
    // The fail screen comes first and the result panel about three seconds later; two extra frames
    // cover the rounding.
    frames(3 * 60 + 2);
    EXPECT_TRUE(shown("levelFail"));
}

TEST_F(PlaySceneTest, TimeShowsMinutesAndRoundedSeconds) {
    start(1);
    // Seconds are rounded before they are split into minutes, so 59.6 becomes 60 and shows 1:00,
    // not 0:60. Seconds below ten get a leading zero: 727 is 12 * 60 + 7, shown as 12:07.
    for (auto [left, shownTime] :
         {std::pair{300.0f, "5:00"}, {727.0f, "12:07"}, {2000.0f, "33:20"}, {59.6f, "1:00"}, {9.6f, "0:10"}}) {
        loader().totalTime = left;
        // The stopped timer keeps the frame from counting down, so the text shows the value just
        // set.
        mission().IstimerStop = true;
        frames(1);
        EXPECT_EQ(text("timeTxt"), shownTime) << left;
    }
}

struct LowHealth {
    float hitPoints;
    bool paused;
    bool warns;
};

class LowHealthWarning : public PlaySceneTest, public ::testing::WithParamInterface<LowHealth> {};

// Both limits are exclusive. At 10 the revive offer takes over, and at 70 the player counts as
// healthy; 11 and 69 are the nearest whole values inside.
TEST_P(LowHealthWarning, HoldsAboveTenAndBelowSeventyHitPointsWhileTheMissionRuns) {
    const LowHealth h = GetParam();
    start(3);
    if (h.paused) {
        ASSERT_TRUE(tap("pause_game"));
    }
    // The hit points drop only after the pause, so the paused case shows that a warning does not
    // begin while paused.
    player().hitPoints = h.hitPoints;
    frames(1);
    EXPECT_EQ(shown("healthlowSound"), h.warns);
    EXPECT_EQ(shown("extralive"), h.warns);
}

INSTANTIATE_TEST_SUITE_P(HitPoints, LowHealthWarning,
                         ::testing::Values(LowHealth{69.0f, false, true}, LowHealth{11.0f, false, true},
                                           LowHealth{70.0f, false, false}, LowHealth{300.0f, false, false},
                                           LowHealth{40.0f, true, false}),
                         [](const auto& info) {
                             return (info.param.paused ? "PausedAt" : "At") +
                                    std::to_string(static_cast<int>(info.param.hitPoints));
                         });

// The two SC rifles, store indexes 3 and 8, aim through their scopes.
TEST_F(PlaySceneTest, TheZoomButtonHidesForTheScopedRiflesOnly) {
    start(3);
    game::kit::KitWeaponSet& weapons = *mission().weaponSet;
    // Slot 0 is left out. The others are each marked as owned before they are selected, and
    // kitSlotOf turns the two store indexes into slots for the comparison.
    for (int slot = 1; slot < static_cast<int>(weapons.weaponOrder.size()); ++slot) {
        weapons.weapon(slot)->haveWeapon = true;
        ASSERT_TRUE(weapons.selectWeapon(slot));
        frames(1);
        EXPECT_EQ(shown("zoombtn"), slot != game::arsenal::kitSlotOf(3) && slot != game::arsenal::kitSlotOf(8)) << slot;
    }
}

TEST_F(PlaySceneTest, TheAlternativeDeathCountCompletesThreeSecondsAfterTheLastEnemy) {
    start(1);
    // With one enemy left, the single HoskAIDie call is the one that ends the mission. This route
    // goes straight to the result panel, without the victory screen that a shot last kill brings.
    mission().remainingEnemies = 1;
    mission().HoskAIDie();
    frames(2 * 60);
    EXPECT_FALSE(shown("levelComplete"));
    frames(62);
    EXPECT_TRUE(shown("levelComplete"));
    EXPECT_FALSE(shown("endscreenUi"));
}

class LastKill : public PlaySceneTest, public ::testing::WithParamInterface<std::pair<float, bool>> {};

// The kill counts in every case, but at 10 hit points or fewer it does not complete the mission;
// this is the same limit at which the revive offer opens.
TEST_P(LastKill, CompletesOnlyAboveTenHitPoints) {
    const auto [hitPoints, completes] = GetParam();
    start(1);
    // The scene runs for a second and a half before the lookup, and the null check ends the test
    // if there is no enemy to shoot yet.
    frames(90);
    auto* npc = world->findObjectOfType<game::kit::KitNpcDamage>();
    ASSERT_NE(npc, nullptr);
    // Whatever the level has placed, this makes the next kill the last one.
    mission().remainingEnemies = 1;
    player().hitPoints = hitPoints;
    shoot(*npc, "body", 1000.0f, 20.0f);
    // No frame passes between the shot and these checks, so both the count and the completion must
    // be settled within the shot itself.
    EXPECT_EQ(mission().remainingEnemies, 0);
    EXPECT_EQ(mission().IsLevelComplete, completes);
    // The victory screen comes a scaled second after the kill, behind the bullet camera's
    // slow flight and half-speed arrival.
    frames(6 * 60);
    EXPECT_EQ(shown("endscreenUi"), completes);
}

INSTANTIATE_TEST_SUITE_P(HitPoints, LastKill,
                         ::testing::Values(std::pair{10.0f, false}, std::pair{5.0f, false}, std::pair{11.0f, true}),
                         [](const auto& info) { return "HitPoints" + caseNumber(info.param.first); });

class FirstLevelBarrels : public PlaySceneTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(FirstLevelBarrels, BurnOnlyOnTheFirstLevelOfAMode) {
    const auto [level, burn] = GetParam();
    start(level);
    const auto barrels = world->findGameObjectsWithTag("barrel");
    // With no barrels the loop below would check nothing and the test would pass.
    ASSERT_FALSE(barrels.empty());
    for (const engine::GameObject* barrel : barrels) {
        // The fire is the barrel's first child, so the order of the children matters here.
        EXPECT_EQ(barrel->transform().child(0).gameObject().activeSelf(), burn) << barrel->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstLevelBarrels,
                         ::testing::Values(std::pair{1, true}, std::pair{2, false}, std::pair{41, true},
                                           std::pair{42, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

TEST_F(PlaySceneTest, ABodyKillShowsTheScorePopupForOnePointTwoSeconds) {
    // This level places four enemies at once, so the kill is not the last and no bullet camera
    // slows the popup's clock. 1.2 seconds are 72 frames, between the checks at 65 and 75.
    start(22);
    shoot(*world->findObjectOfType<game::kit::KitNpcDamage>(), "body", 1000.0f, 20.0f);
    EXPECT_TRUE(shown("bodyScore"));
    frames(65);
    EXPECT_TRUE(shown("bodyScore"));
    frames(10);
    EXPECT_FALSE(shown("bodyScore"));
}

class AirdropButton : public PlaySceneTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Position within the mode decides, not the level number: 23 and 43 are third in their modes and
// hide the button, 24 and 44 are fourth and show it.
TEST_P(AirdropButton, IsHiddenOnTheFirstThreeLevelsOfEveryMode) {
    start(GetParam().first);
    EXPECT_EQ(shown("airDropBtn"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Levels, AirdropButton,
                         ::testing::Values(std::pair{1, false}, std::pair{3, false}, std::pair{4, true},
                                           std::pair{20, true}, std::pair{21, false}, std::pair{23, false},
                                           std::pair{24, true}, std::pair{43, false}, std::pair{44, true},
                                           std::pair{60, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

// The third argument of start asks for the arrival scene. With the game clock frozen, the ten
// seconds must be real ones: not over after 540 frames, over after 602.
TEST_F(PlaySceneTest, ArrivalFreezesTimeForTenRealSecondsThenHandsOver) {
    start(2, 1, true);
    EXPECT_TRUE(shown("comingSoldier"));
    EXPECT_EQ(world->time().timeScale, 0.0f);
    EXPECT_TRUE(mission().IstimerStop);
    frames(9 * 60);
    EXPECT_FALSE(game::shell::ropeOff::instance()->Isstart);
    frames(62);
    EXPECT_TRUE(game::shell::ropeOff::instance()->Isstart);
    EXPECT_EQ(world->time().timeScale, 1.0f);
    // The mission timer is released only at the handover, so the arrival costs the player no
    // mission time.
    EXPECT_FALSE(mission().IstimerStop);
    EXPECT_TRUE(shown("canvasUi"));
    EXPECT_FALSE(shown("rope"));
    EXPECT_FALSE(mission().Musics[0]->isPlaying());
    // The music waits another five seconds after the handover and then starts at its normal
    // volume.
    frames(5 * 60 + 2);
    EXPECT_TRUE(mission().Musics[0]->isPlaying());
    EXPECT_EQ(mission().Musics[0]->volume, 0.5f);
}

// The arrival is asked for here too, but level 22 belongs to mode two, so the mission is handed
// over at once and the stored cutscene key reads 0.
TEST_F(PlaySceneTest, ArrivalIsOnlyForModeOne) {
    start(22, 1, true);
    EXPECT_FALSE(shown("comingSoldier"));
    EXPECT_EQ(stored(game::shell::kCutsceneKey), 0);
    EXPECT_TRUE(game::shell::ropeOff::instance()->Isstart);
}

}  // namespace
}  // namespace outpost::testing

namespace outpost::testing {
namespace {

TEST_F(PlaySceneTest, HeldControlsLatchTheInputUntilReleased) {
    start(2);
    auto* input = game::combat::InputControl::instance().get();
    ASSERT_NE(input, nullptr);
    auto* fire = object("fire").getComponent<engine::HoldButton>();
    ASSERT_TRUE(fire->press());
    EXPECT_TRUE(input->fireHold);
    // No new press arrives during these frames, so the flag has to hold by itself until the
    // release.
    frames(3);
    EXPECT_TRUE(input->fireHold);
    fire->release();
    EXPECT_FALSE(input->fireHold);
    // Unlike fire, which clears on release, zoom stays held after a single complete tap.
    ASSERT_TRUE(tap("zoombtn"));
    EXPECT_TRUE(input->zoomHold);
}

}  // namespace
}  // namespace outpost::testing
