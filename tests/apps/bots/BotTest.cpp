// `outpost play --bot`: the bot plays a whole mission in a child process, and the stored
// settings show what the victory paid and unlocked.

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/SqliteSettingsStore.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace {

namespace fs = std::filesystem;

class Bot : public outpost::testing::ScratchFolderTest {
protected:
    [[nodiscard]] int stored(const std::string& key) const {
        outpost::engine::Log log;
        const auto folder = outpost::engine::DataFolder::resolve(root / "data");
        return outpost::engine::SqliteSettingsStore(folder.settingsFile(), log).getInt(key);
    }
};

TEST_F(Bot, WinsLevelOneAndTheVictoryPaysFiveHundredPlusItsHeadShotsAndUnlocksLevelTwo) {
    // The default seed puts a crate between the player and the first enemy, which the bot must walk round.
    const auto run = outpost::testing::runProcess(
        {OUTPOST_BINARY, "play", "--level", "1", "--bot", "--data", (root / "data").string()}, root);
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.out, summary,
                                  std::regex(R"(level 1: won, kills 2/2, cash 100 -> (\d+), mode1levels 1 -> 2)")))
        << run.out;
    std::smatch shots;
    ASSERT_TRUE(std::regex_search(run.out, shots,
                                  std::regex(R"(bot: head shots (\d+)(, the last through the bullet camera)?)")))
        << run.out;
    // A last kill by head shot goes to the bullet camera instead of paying.
    const int paidHeadShots = std::stoi(shots[1]) - (shots[2].matched ? 1 : 0);
    // First-run cash, the level's 500 and 200 for each paid head shot.
    const int expectedCash = 100 + 500 + 200 * paidHeadShots;
    EXPECT_EQ(std::stoi(summary[1]), expectedCash);
    EXPECT_EQ(stored("cash"), expectedCash);
    EXPECT_EQ(stored("mode1levels"), 2);
    EXPECT_EQ(stored("headReward"), 200 * paidHeadShots);
}

TEST_F(Bot, IsRefusedWithTheDriver) {
    const auto run = outpost::testing::runProcess(
        {OUTPOST_BINARY, "play", "--bot", "--driver", "--data", (root / "data").string()}, root);
    EXPECT_NE(run.status, 0);
}

}  // namespace
