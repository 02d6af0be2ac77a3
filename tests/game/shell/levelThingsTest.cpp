// Enemy waves shown as the mission's remaining-enemy count falls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObjects.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/levelThings.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using testing::TestWorld;

// One run of a mission. The remaining and shown lists run in step, so shown needs at least as many
// entries as remaining.
struct WaveCase {
    const char* name;
    int waveCount;
    std::vector<int> points;
    bool isWave;
    // Remaining enemies frame by frame, and which waves (as "0"/"1" per wave) show after each.
    std::vector<int> remaining;
    // The leftmost character is wave 0, so "110" means that the first two waves show and the third
    // does not.
    std::vector<std::string> shown;
};

class levelThingsWaves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(levelThingsWaves, AppearOnceTheCountIsAtOrBelowTheirPoint) {
    const WaveCase& c = GetParam();
    TestWorld world;
    // The mission is only its count here: its object stays inactive so that it does not run.
    engine::GameObject& missionObject = world.createObject("gamePlayManager");
    missionObject.setActive(false);
    gamePlayManager& mission = missionObject.addComponent<gamePlayManager>();
    // The component under test finds the mission through this shared reference, so it must be set
    // before the first frame runs.
    gamePlayManager::instance() = engine::makeRef(mission);
    auto& things = world.createObject("levelThings").addComponent<levelThings>();
    things.isWave = c.isWave;
    things.wavepointNumber = c.points;
    for (int i = 0; i < c.waveCount; ++i) {
        engine::GameObject& wave = world.createObject("waves[" + std::to_string(i) + "]");
        // Wave 0 shows from the start, which shifts the points by one: point 0 reveals wave 1 and
        // point 1 reveals wave 2.
        wave.setActive(i == 0);
        things.waves.push_back(wave.ref());
    }
    for (std::size_t step = 0; step < c.remaining.size(); ++step) {
        // The count is set before the frame runs, so the waves are expected to react within that
        // same frame.
        mission.remainingEnemies = c.remaining[step];
        world.runFrame(1.0f / 60.0f);
        std::string shown;
        for (const auto& wave : things.waves)
            shown += isShown(wave) ? '1' : '0';
        EXPECT_EQ(shown, c.shown[step]) << "with " << c.remaining[step] << " remaining";
    }
}

// With points 8 and 4, a count of 9 shows "100", 8 gives "110" because the point itself counts,
// and 4 gives "111". A fall from 10 to 2 passes both points and must reveal both waves in one
// frame. With two waves the second point has nothing to reveal, and with none the string stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Counts, levelThingsWaves,
    ::testing::Values(WaveCase{"OneByOne",
                               3,
                               {8, 4},
                               true,
                               {10, 9, 8, 7, 5, 4, 3, 0},
                               {"100", "100", "110", "110", "110", "111", "111", "111"}},
                      WaveCase{
                          "TwoAtOnceStepOverThePoints", 3, {8, 4}, true, {9, 7, 5, 3}, {"100", "110", "110", "111"}},
                      WaveCase{"AllAtOnce", 3, {8, 4}, true, {10, 2}, {"100", "111"}},
                      WaveCase{"WavesOff", 3, {8, 4}, false, {10, 8, 4, 0}, {"100", "100", "100", "100"}},
                      WaveCase{"FewerWavesThanPoints", 2, {8, 4}, true, {9, 8, 4, 0}, {"10", "11", "11", "11"}},
                      WaveCase{"NoWaves", 0, {8, 4}, true, {9, 0}, {"", ""}}),
    testing::caseName);

TEST(levelThings, DoesNothingWithoutAMission) {
    TestWorld world;
    auto& things = world.createObject("levelThings").addComponent<levelThings>();
    things.isWave = true;
    // The point and the hidden wave are set up as in a working level, so the missing mission is
    // what keeps the wave hidden.
    things.wavepointNumber = {8};
    engine::GameObject& wave = world.createObject("waves[1]");
    wave.setActive(false);
    things.waves = {world.createObject("waves[0]").ref(), wave.ref()};
    world.frames(3);
    EXPECT_FALSE(wave.activeSelf());
}

}  // namespace
}  // namespace outpost::game::shell
