// The level numbering and the rows the level record takes.

#include <gtest/gtest.h>

#include "shell/LevelCatalogue.hpp"

namespace {

using outpost::shell::levelRow;

struct Numbering {
    int level;
    int mode;
    int local;
};

class LevelNumbering : public ::testing::TestWithParam<Numbering> {};

TEST_P(LevelNumbering, SplitsTheGlobalNumberIntoModeAndLocalNumber) {
    EXPECT_EQ(outpost::shell::modeOfLevel(GetParam().level), GetParam().mode);
    EXPECT_EQ(outpost::shell::modeLocalLevel(GetParam().level), GetParam().local);
}

// Each mode spans twenty levels, and the cases sit on both ends of each span. Level 41 is the
// first of mode 3: (41 - 1) / 20 + 1 = 3 and (41 - 1) % 20 + 1 = 1. Numbers outside 1 to 60 give 0
// for both.
INSTANTIATE_TEST_SUITE_P(Levels, LevelNumbering,
                         ::testing::Values(Numbering{1, 1, 1}, Numbering{20, 1, 20}, Numbering{21, 2, 1},
                                           Numbering{40, 2, 20}, Numbering{41, 3, 1}, Numbering{60, 3, 20},
                                           Numbering{0, 0, 0}, Numbering{61, 0, 0}));

TEST(LevelCatalogue, HasARowForEveryLevelAndNoneOutside) {
    for (int level = 1; level <= 60; ++level) {
        EXPECT_TRUE(levelRow(level).has_value()) << level;
    }
    EXPECT_FALSE(levelRow(0).has_value());
    EXPECT_FALSE(levelRow(61).has_value());
}

TEST(LevelCatalogue, OnlyLevelFiftyKeepsItsEnemiesOnPatrol) {
    for (int level = 1; level <= 60; ++level) {
        // The expected value is itself a comparison: true for 59 levels and false for level 50
        // alone.
        EXPECT_EQ(levelRow(level)->HuntPlayer, level != 50) << level;
    }
}

TEST(LevelCatalogue, LevelsNobodyAdvancesToLieBetweenTheirNeighbours) {
    // Takes the neighbours in either order and counts both ends: 5 lies between 8 and 3, and so
    // does 8. When the neighbours are equal, the value must equal them too.
    auto between = [](int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); };
    // These are local level 11 of modes 1, 2 and 3, so the neighbours compared, such as 30 and 32,
    // belong to the same mode.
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

TEST(LevelCatalogue, LevelTenFightsElevenEnemiesTwoAtATime) {
    // Pins one row exactly, so a change to these figures in the catalogue must be made here as
    // well.
    const auto row = *levelRow(10);
    EXPECT_EQ(row.npctoSpawn, 11);
    EXPECT_EQ(row.activeNpc, 2);
    EXPECT_EQ(row.powerOfEnemies, 150);
    EXPECT_EQ(row.TimeofLevel, 600);
}

}  // namespace
