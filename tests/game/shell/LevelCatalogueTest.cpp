// The level numbering and the rows the level record takes.

#include <string>

#include <gtest/gtest.h>

#include "game/shell/LevelCatalogue.hpp"

namespace {

using outpost::game::shell::chainedLevelAfter;
using outpost::game::shell::levelRow;

// A global level number with the mode and the number within that mode it should split into.
struct Numbering {
    int level;
    int mode;
    int local;
};

class LevelNumbering : public ::testing::TestWithParam<Numbering> {};

// Each mode spans twenty levels, so 41 is mode 3, level 1, and 40 is still mode 2, level 20.
TEST_P(LevelNumbering, SplitsTheGlobalNumberIntoModeAndLocalNumber) {
    EXPECT_EQ(outpost::game::shell::modeOfLevel(GetParam().level), GetParam().mode);
    EXPECT_EQ(outpost::game::shell::modeLocalLevel(GetParam().level), GetParam().local);
}

// The values sit on both sides of each mode border, where an error of one would show. Outside 1 to
// 60 both results are 0.
INSTANTIATE_TEST_SUITE_P(Levels, LevelNumbering,
                         ::testing::Values(Numbering{1, 1, 1}, Numbering{20, 1, 20}, Numbering{21, 2, 1},
                                           Numbering{40, 2, 20}, Numbering{41, 3, 1}, Numbering{60, 3, 20},
                                           Numbering{0, 0, 0}, Numbering{61, 0, 0}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A level and the one that follows it; a next of 0 means that the chain ends there.
struct Chained {
    int level;
    int next;
};

class LevelChain : public ::testing::TestWithParam<Chained> {};

// The chain has breaks inside the modes as well as jumps between them, so following it is not the
// same as adding one to the level.
TEST_P(LevelChain, LeadsOnWithinTheModeAndFromEachModesLastToTheNextModesFirst) {
    EXPECT_EQ(chainedLevelAfter(GetParam().level), GetParam().next);
}

// Levels 10, 30 and 50 lead nowhere. The last level of a mode jumps to another mode's first: 20 to
// 41, 60 to 21 and 40 to 1, so the modes follow in the order 1, 3, 2. Numbers outside the range
// give 0 too.
INSTANTIATE_TEST_SUITE_P(Levels, LevelChain,
                         ::testing::Values(Chained{1, 2}, Chained{9, 10}, Chained{10, 0}, Chained{11, 12},
                                           Chained{20, 41}, Chained{30, 0}, Chained{40, 1}, Chained{50, 0},
                                           Chained{60, 21}, Chained{0, 0}, Chained{61, 0}),
                         [](const auto& info) { return "From" + std::to_string(info.param.level); });

// Callers can tell a bad number by the empty optional; 0 and 61 are the nearest ones outside.
TEST(LevelCatalogue, HasARowForEveryLevelAndNoneOutside) {
    for (int level = 1; level <= 60; ++level) {
        EXPECT_TRUE(levelRow(level).has_value()) << level;
    }
    EXPECT_FALSE(levelRow(0).has_value());
    EXPECT_FALSE(levelRow(61).has_value());
}

TEST(LevelCatalogue, OnlyLevelFiftyKeepsItsEnemiesOnPatrol) {
    for (int level = 1; level <= 60; ++level) {
        // Dereferences the row without a check, which relies on each level from 1 to 60 having
        // one.
        EXPECT_EQ(levelRow(level)->HuntPlayer, level != 50) << level;
    }
}

TEST(LevelCatalogue, LevelsNobodyAdvancesToLieBetweenTheirNeighbours) {
    // Takes the bounds in either order and includes them, because a value may fall as well as rise
    // from one level to the next.
    auto between = [](int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); };
    // These are the levels right after 10, 30 and 50, where the chain ends. For level 11 the time
    // limit of 900 passes, lying between 600 at level 10 and 900 at level 12.
    for (int level : {11, 31, 51}) {
        const auto row = *levelRow(level);
        const auto before = *levelRow(level - 1);
        const auto after = *levelRow(level + 1);
        EXPECT_TRUE(between(row.npctoSpawn, before.npctoSpawn, after.npctoSpawn)) << level;
        EXPECT_TRUE(between(row.activeNpc, before.activeNpc, after.activeNpc)) << level;
        EXPECT_TRUE(between(row.powerOfEnemies, before.powerOfEnemies, after.powerOfEnemies)) << level;
        EXPECT_TRUE(between(row.TimeofLevel, before.TimeofLevel, after.TimeofLevel)) << level;
        EXPECT_TRUE(between(row.healthPickup, before.healthPickup, after.healthPickup)) << level;
        EXPECT_TRUE(between(row.gunPickup, before.gunPickup, after.gunPickup)) << level;
        EXPECT_TRUE(between(row.ammoPickup, before.ammoPickup, after.ammoPickup)) << level;
    }
}

// A run of levels, both ends included, that share one time limit in seconds.
struct TimeBand {
    int first;
    int last;
    int seconds;
};

class LevelTimeLimits : public ::testing::TestWithParam<TimeBand> {};

// Checks each level of the band rather than just its ends, and names the level that fails.
TEST_P(LevelTimeLimits, RiseInStepsThroughEachMode) {
    for (int level = GetParam().first; level <= GetParam().last; ++level) {
        EXPECT_EQ(levelRow(level)->TimeofLevel, GetParam().seconds) << level;
    }
}

// Modes 1 and 3 have four bands of five levels, rising by 300 seconds. Mode 2 has five bands of
// four levels, rising by 400. The limit starts low again at levels 21 and 41, and the bands
// together cover 1 to 60 without a gap.
INSTANTIATE_TEST_SUITE_P(Bands, LevelTimeLimits,
                         ::testing::Values(TimeBand{1, 5, 300}, TimeBand{6, 10, 600}, TimeBand{11, 15, 900},
                                           TimeBand{16, 20, 1200}, TimeBand{21, 24, 400}, TimeBand{25, 28, 800},
                                           TimeBand{29, 32, 1200}, TimeBand{33, 36, 1600}, TimeBand{37, 40, 2000},
                                           TimeBand{41, 45, 300}, TimeBand{46, 50, 600}, TimeBand{51, 55, 900},
                                           TimeBand{56, 60, 1200}),
                         [](const auto& info) {
                             // Builds names such as Levels1To5, which stay unique because no two
                             // bands start at the same level.
                             return "Levels" + std::to_string(info.param.first) + "To" +
                                    std::to_string(info.param.last);
                         });

TEST(LevelCatalogue, LevelFiftyTwoHasWeakEnemiesBetweenStrongNeighbours) {
    // Level 51 is tied to this value as well: its enemy power must lie between those of levels 50
    // and 52, so a change here can break that test.
    EXPECT_EQ(levelRow(52)->powerOfEnemies, 85);
    EXPECT_EQ(levelRow(53)->powerOfEnemies, 250);
}

// Pins several fields of one row together, so a shifted column or row would show. Its 600 seconds
// agree with the band for levels 6 to 10.
TEST(LevelCatalogue, LevelTenFightsElevenEnemiesTwoAtATime) {
    const auto row = *levelRow(10);
    EXPECT_EQ(row.npctoSpawn, 11);
    EXPECT_EQ(row.activeNpc, 2);
    EXPECT_EQ(row.powerOfEnemies, 150);
    EXPECT_EQ(row.TimeofLevel, 600);
}

}  // namespace
