// The end of a mission: unlocks, the rating offer, pause and home; and the lighting drawn at
// the start.

#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

// One completed level with its mode's unlock counter before and after. The counter is a position
// inside the mode, from 1 to 20, while level runs on across the modes.
struct Unlock {
    int level;
    int before;
    int after;
};

class UnlockCounter : public PlaySceneTest, public ::testing::WithParamInterface<Unlock> {};

// The expected counter is the larger of the old one and the next position in the mode, held at 20.
// Level 45 is the fifth of its mode, so 2 becomes 6; level 2 would unlock 3, so a counter of 4
// stays.
TEST_P(UnlockCounter, GrowsToTheNextLevelButNeverPastTwentyNorBack) {
    const Unlock u = GetParam();
    start(u.level);
    // Twenty levels share a key. Taking 1 off first keeps a mode's last level in its own mode:
    // level 40 gives 39 / 20 + 1 = 2, where 40 / 20 + 1 would give 3.
    const std::string_view key = game::shell::modeLevelsKey((u.level - 1) / 20 + 1);
    world->store().setInt(key, u.before);
    mission().levelCompleted();
    EXPECT_EQ(stored(key), u.after);
}

INSTANTIATE_TEST_SUITE_P(Completions, UnlockCounter,
                         ::testing::Values(Unlock{3, 3, 4}, Unlock{2, 4, 4}, Unlock{20, 20, 20}, Unlock{20, 1, 20},
                                           Unlock{40, 20, 20}, Unlock{39, 19, 20}, Unlock{45, 2, 6}),
                         [](const auto& info) {
                             // Level 20 is listed twice and gtest needs distinct names within a
                             // suite, so the old counter is part of the name.
                             return "Level" + std::to_string(info.param.level) + "Unlocked" +
                                    std::to_string(info.param.before);
                         });

// The amount in paid is the whole gain: 400 for the two head shots, plus 500 for the mission when
// it is won.
struct HeadShotPay {
    bool won;
    int kills;
    int paid;
};

class TwoHeadShots : public PlaySceneTest, public ::testing::WithParamInterface<HeadShotPay> {};

// Level 22 places its four enemies at once; the two head shots are not the last kill.
TEST_P(TwoHeadShots, PayFourHundredOnTopOfTheMissionsReward) {
    const HeadShotPay p = GetParam();
    start(22);
    const int cash = stored(game::shell::kCashKey);
    const auto npcs = world->findObjectsOfType<game::kit::KitNpcDamage>();
    // The shots below index the first four entries, so the test has to stop here if fewer were
    // found.
    ASSERT_EQ(npcs.size(), 4u);
    shoot(*npcs[0], "head", 1000.0f, 5.0f);
    shoot(*npcs[1], "head", 1000.0f, 10.0f);
    // Both outcomes share the head shots. A win adds two body kills, which leave the head shot pay
    // at 400; a loss empties the clock while two enemies still stand.
    if (p.won) {
        shoot(*npcs[2], "body", 1000.0f, 20.0f);
        shoot(*npcs[3], "body", 1000.0f, 20.0f);
    } else {
        loader().totalTime = 0.0f;
    }
    // The last kill's bullet camera slows the end down: its flight, then half speed until
    // the reward panel freezes the scene.
    frames(16 * 60);
    const std::string texts = p.won ? "CompletedRewardTexts" : "FailedRewardTexts";
    EXPECT_TRUE(shown(p.won ? "levelComplete" : "levelFail"));
    EXPECT_EQ(stored(game::shell::kCashKey), cash + p.paid);
    // The three reward texts hold the kills, the head shot pay and the total, in that order.
    EXPECT_EQ(text(texts + "[0]"), std::to_string(p.kills));
    EXPECT_EQ(text(texts + "[1]"), "400");
    EXPECT_EQ(text(texts + "[2]"), std::to_string(p.paid));
}

INSTANTIATE_TEST_SUITE_P(Missions, TwoHeadShots,
                         ::testing::Values(HeadShotPay{true, 4, 900}, HeadShotPay{false, 2, 400}),
                         [](const auto& info) { return info.param.won ? "Won" : "Lost"; });

// Cash stored near the int range's end takes a mission's reward without wrapping round.
TEST_F(PlaySceneTest, ARewardPastTheLargestCashKeepsTheLargestCash) {
    start(22);
    // This is 47 short of the largest int, and winning this level pays 500, so a plain sum would
    // overflow, which is undefined for a signed int.
    world->store().setInt(game::shell::kCashKey, 2147483600);
    for (auto* npc : world->findObjectsOfType<game::kit::KitNpcDamage>())
        shoot(*npc, "body", 1000.0f, 20.0f);
    frames(16 * 60);
    ASSERT_TRUE(shown("levelComplete"));
    EXPECT_EQ(stored(game::shell::kCashKey), std::numeric_limits<int>::max());
}

// The counter is the value before the level is completed; a notShow of 1 holds the offer back.
struct Rating {
    int level;
    int counter;
    int notShow;
    bool offered;
};

class RatingOffer : public PlaySceneTest, public ::testing::WithParamInterface<Rating> {};

// What counts is the counter after completion, not the level played. Level 3 raises 3 to 4 and
// level 2 leaves 4 alone, so both offer; level 5 raises 5 to 6 and does not.
TEST_P(RatingOffer, AppearsThreeAndAHalfRealSecondsAfterTheFourthLevelUnlocks) {
    const Rating r = GetParam();
    start(r.level);
    world->store().setInt("mode1levels", r.counter);
    world->store().setInt(game::shell::kRateUsPanelNotShowKey, r.notShow);
    mission().levelCompleted();
    // At 60 frames a second the delay is 210 frames, so the checks at 180 and 220 frames lie on
    // either side of it.
    frames(3 * 60);
    EXPECT_FALSE(shown("rateusPanel"));
    frames(40);
    EXPECT_EQ(shown("rateusPanel"), r.offered);
    frames(140);
    // Six seconds in, the animator is switched off if the panel was offered and still enabled if
    // it was not.
    EXPECT_EQ(object("rateusPanel").getComponent<engine::Animator>()->enabled(), !r.offered);
    EXPECT_EQ(world->time().timeScale, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Completions, RatingOffer,
                         ::testing::Values(Rating{3, 3, 0, true}, Rating{2, 4, 0, true}, Rating{3, 3, 1, false},
                                           Rating{5, 5, 0, false}),
                         [](const auto& info) {
                             const Rating& r = info.param;
                             std::string name =
                                 "Level" + std::to_string(r.level) + "Unlocked" + std::to_string(r.counter);
                             // Level 3 with counter 3 occurs twice, and this suffix keeps the two
                             // names apart.
                             if (r.notShow != 0) name += "NotShow" + std::to_string(r.notShow);
                             return name;
                         });

TEST_F(PlaySceneTest, FollowingTheRatingLinkEndsTheOffers) {
    start(3);
    world->store().setInt("mode1levels", 3);
    mission().levelCompleted();
    frames(4 * 60);
    ASSERT_TRUE(tap("rateusLink"));
    EXPECT_EQ(stored(game::shell::kRateUsPanelNotShowKey), 1);
    EXPECT_FALSE(shown("rateusPanel"));
    // The whole list is compared, so opening the link twice would fail as well.
    EXPECT_EQ(world->links().opened(),
              std::vector<std::string>{std::string(game::shell::gamePlayManager::kDefaultStoreLink)});
}

TEST_F(PlaySceneTest, HomeFromPauseGoesToTheModeScreenWithNoModeHighlighted) {
    start(5);
    // A highlighted mode is stored first, so that the reset to 0 after going home can be seen.
    world->store().setInt(game::shell::kModeAnimKey, 2);
    ASSERT_TRUE(tap("pause_game"));
    EXPECT_TRUE(shown("levelPause"));
    EXPECT_TRUE(mission().Ispause);
    EXPECT_EQ(world->time().timeScale, 0.0f);
    ASSERT_TRUE(tap("PauseHome"));
    frames(1);
    EXPECT_EQ(stored(game::shell::kModeAnimKey), 0);
    EXPECT_EQ(stored(game::shell::kNextLevelKey), 1);
    EXPECT_EQ(game::shell::SharedState::of(*world).menuRequests, 1);
    // The menu's clock runs again, so its delayed steps do.
    frames(1);
    EXPECT_EQ(world->scenes().activeScene().index, 1);
    EXPECT_EQ(world->time().timeScale, 1.0f);
    ASSERT_TRUE(tap("mode1"));
    // The mode panel needs about six seconds of running clock; with the time scale left at zero by
    // the pause it would not appear.
    frames(6 * 60 + 2);
    EXPECT_TRUE(shown("modes[0]"));
}

TEST_F(PlaySceneTest, ResumeBringsTheHudBack) {
    start(5);
    tap("pause_game");
    ASSERT_TRUE(tap("resume_game"));
    EXPECT_FALSE(shown("levelPause"));
    EXPECT_TRUE(shown("gamePlayUi"));
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_EQ(mission().Musics[0]->volume, 0.5f);
}

// The lighting drawn at the start, recognised by what it leaves behind.
enum class Light { Night, Day, DayWithDog, BrightDay, Snow };

// The sky decides first. Day and DayWithDog share a sky and differ only in whether dogBrak is
// still pending, so call this straight after the start.
Light lightingOf(const game::shell::gamePlayManager& mission, engine::World& world) {
    const auto& sky = world.media().renderSettings;
    const bool dog = mission.isInvoking(&game::shell::gamePlayManager::dogBrak);
    if (sky.skybox == "SnowSky") return Light::Snow;
    if (sky.skybox == "NightSky") return Light::Night;
    if (sky.skybox == "BrightDaySky") return Light::BrightDay;
    return dog ? Light::DayWithDog : Light::Day;
}

class Lighting : public PlaySceneTest {
protected:
    // The kinds of lighting seen over many draws, each checked for its ambient and lights.
    std::set<Light> drawsFor(int level) {
        std::set<Light> seen;
        // Thirty fixed seeds each start the mission anew. The set drops repeats, so it tells which
        // kinds occurred, not how often.
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            start(level, seed);
            const Light light = lightingOf(mission(), *world);
            checkConsistent(light, level);
            seen.insert(light);
        }
        return seen;
    }

    // Night goes with IsLightOn, and its ambient and spot light depend on the mode: brighter and
    // with the spot light up to level 20, darker and without it above.
    void checkConsistent(Light light, int level) {
        const engine::Color ambient = world->media().renderSettings.ambientLight;
        const bool night = light == Light::Night;
        EXPECT_EQ(mission().IsLightOn, night);
        if (night) {
            EXPECT_EQ(ambient.r, level <= 20 ? 0.27450982f : 0.19607843f);
            EXPECT_EQ(shown("Spot Light"), level <= 20);
        } else {
            EXPECT_FALSE(shown("Spot Light"));
        }
        // Night is pinned by its red channel above; the other kinds are pinned here by green.
        const float expected = light == Light::BrightDay ? 0.8156863f
                               : light == Light::Snow    ? 0.84705883f
                               : night                   ? ambient.g
                                                         : 0.7176471f;
        EXPECT_EQ(ambient.g, expected);
    }
};

// Sets must match exactly, so this also proves that a plain Day without the dog is not drawn at
// level 6.
TEST_F(Lighting, ModeOneFromLevelFourDrawsNightDayOrBrightDay) {
    EXPECT_EQ(drawsFor(6), (std::set{Light::Night, Light::DayWithDog, Light::BrightDay}));
}

TEST_F(Lighting, LevelThreeIsNeverANightMission) {
    EXPECT_EQ(drawsFor(3), (std::set{Light::Day, Light::DayWithDog, Light::BrightDay}));
}

// The darker ambient and the hidden spot light are checked inside drawsFor; the count proves that
// a night came up at all, without which those checks would not have run.
TEST_F(Lighting, ModeTwoNightsAreDarkerAndWithoutTheSpotLight) { EXPECT_EQ(drawsFor(30).count(Light::Night), 1u); }

TEST_F(Lighting, ModeThreeAlwaysHasItsOwnSky) { EXPECT_EQ(drawsFor(45), (std::set{Light::Snow})); }

}  // namespace
}  // namespace outpost::testing
