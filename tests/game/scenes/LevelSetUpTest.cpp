// The play scene's set-up from the level record: environments, starts, the spawner.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/kit/KitEnemySpawner.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/selectLevel.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

// The pair is a level and whether its spawner hunts the player; 49 and 51 enclose the one
// exception.
class HuntFlag : public PlaySceneTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(HuntFlag, SpawnerHuntsOnEveryLevelButFifty) {
    const auto [level, hunts] = GetParam();
    start(level);
    // Levels up to 20 use the spawner of the first map and the rows from 49 to 51 that of the
    // third. No level of mode 2 belongs in this list, as the choice here would send it to the
    // third map.
    const auto& manager = level <= 20 ? loader().SpawnpointsManager1 : loader().SpawnpointsManager3;
    EXPECT_EQ(manager->getComponent<game::kit::KitEnemySpawner>()->huntPlayer, hunts);
    EXPECT_TRUE(world->logged(hunts ? "player value:True" : "player value:False"));
}

INSTANTIATE_TEST_SUITE_P(Levels, HuntFlag,
                         ::testing::Values(std::pair{50, false}, std::pair{49, true}, std::pair{51, true},
                                           std::pair{7, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

TEST_F(PlaySceneTest, OpenMapsGiveTheSpawnerTheLevelsLimits) {
    start(8);
    const auto* spawner = loader().SpawnpointsManager1->getComponent<game::kit::KitEnemySpawner>();
    EXPECT_EQ(spawner->NpcsToSpawn, 11);
    EXPECT_EQ(spawner->maxActiveNpcs, 3);
    EXPECT_GE(spawner->spawnPoints.size(), 8u);
    EXPECT_EQ(loader().powerofenemies, 150);
    EXPECT_TRUE(shown("modes[0]"));
    EXPECT_TRUE(shown("Mod1"));
    EXPECT_FALSE(shown("modes[1]"));
    EXPECT_FALSE(shown("modes[2]"));
}

class ModeTwoLevel : public PlaySceneTest, public ::testing::WithParamInterface<int> {};

// Mode 2 has its enemies placed in each level's content instead of giving a spawner its limits, so
// the test counts the placed ones against the level's row.
TEST_P(ModeTwoLevel, ShowsOnlyItsContentAndStartsThePlayerAtItsOwnPoint) {
    const int level = GetParam();
    start(level);
    // Levels 21 to 40 map to the indices 0 to 19 of both the contents and the start points.
    const auto index = static_cast<std::size_t>(level - 21);
    EXPECT_EQ(loader().playerMain->transform().position(), loader().playerPosM2[index].position);
    // Every content is looked at, as one left on from another level would put its enemies into
    // this one.
    for (std::size_t i = 0; i < loader().M2levels.size(); ++i) {
        EXPECT_EQ(loader().M2levels[i]->activeInHierarchy(), i == index) << i;
    }
    EXPECT_TRUE(shown("modes[1]"));
    EXPECT_FALSE(shown("modes[0]"));
    const auto placed = loader().M2levels[index]->getComponentsInChildren<game::kit::KitNpcDamage>(true);
    EXPECT_EQ(static_cast<int>(placed.size()), game::shell::levelRow(level)->npctoSpawn);
    // The row stores the power as a whole number and the enemy holds it as a float.
    EXPECT_EQ(placed.front()->hitPoints, static_cast<float>(game::shell::levelRow(level)->powerOfEnemies));
}

INSTANTIATE_TEST_SUITE_P(Levels, ModeTwoLevel, ::testing::Values(21, 27, 31, 40),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

struct OffTheCatalogue {
    int level;
    std::string_view map;
};

class LevelOffTheCatalogue : public PlaySceneTest, public ::testing::WithParamInterface<OffTheCatalogue> {};

TEST_P(LevelOffTheCatalogue, PlaysOnTheModeOneMapBelowItAndOnNoMapPastIt) {
    // A valid level is started first so that the scene and its record exist. The number is then
    // overwritten in the record, and Retry sets the scene up again from it.
    start(2);
    game::shell::selectLevel::instance()->selectedLevel = GetParam().level;
    mission().Retry();
    frames(2);
    // Each map is compared on its own, so level 0 must show modes[0] and hide the two others.
    for (std::string_view map : {"modes[0]", "modes[1]", "modes[2]"}) {
        EXPECT_EQ(shown(map), map == GetParam().map) << map;
    }
    EXPECT_FALSE(shown("airDropBtn"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelOffTheCatalogue,
                         ::testing::Values(OffTheCatalogue{0, "modes[0]"}, OffTheCatalogue{61, ""}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The two starts differ only in the second argument, and the player must stand at the same point
// after both.
TEST_F(PlaySceneTest, ModeTwoStartsDoNotDependOnTheDraw) {
    start(25, 1);
    // The position is kept as a value because the second start replaces the scene and the player
    // in it.
    const engine::Vec3 first = loader().playerMain->transform().position();
    start(25, 99);
    EXPECT_EQ(loader().playerMain->transform().position(), first);
}

}  // namespace
}  // namespace outpost::testing
