// A level played by the bot goes the same way, frame by frame, every time it is played from the
// same seed in a fresh world, and another way from another seed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "BotPlaythrough.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "support/game/StateHash.hpp"

namespace outpost::testing {
namespace {

// A level whose course the seed changes (not every level's does), with enemies that come in
// waves and shoot back.
constexpr int kLevel = 60;
// Fifty seconds of play: NPCs spawn, hurt the player and die.
constexpr int kFrames = 3000;

// What one play of the level went through.
struct Playthrough {
    // The state hash after every frame.
    std::vector<std::uint64_t> hashes;
    std::size_t mostNpcsAlive = 0;
    int kills = 0;
    float lowestHitPoints = game::kit::KitPlayer::kMaxHitPoints;
};

std::size_t npcsAlive(const TestWorld& world) {
    const auto npcs = world.findObjectsOfType<game::kit::KitNpcDamage>();
    return static_cast<std::size_t>(std::count_if(npcs.begin(), npcs.end(), [](const auto* n) { return !n->dead(); }));
}

Playthrough play(std::uint32_t seed) {
    Playthrough run;
    playWithBot(kLevel, seed, kFrames, [&run](TestWorld& world) {
        run.hashes.push_back(stateHash(world));
        run.mostNpcsAlive = std::max(run.mostNpcsAlive, npcsAlive(world));
        if (const auto* player = world.findObjectOfType<game::kit::KitPlayer>()) {
            run.lowestHitPoints = std::min(run.lowestHitPoints, player->hitPoints);
        }
        if (const auto* mission = world.findObjectOfType<game::shell::gamePlayManager>()) {
            run.kills = mission->totalEnemies - mission->remainingEnemies;
        }
    });
    return run;
}

// The first frame at which the two plays were in different states; the frame count when none.
std::size_t firstDifference(const Playthrough& a, const Playthrough& b) {
    return static_cast<std::size_t>(std::mismatch(a.hashes.begin(), a.hashes.end(), b.hashes.begin()).first -
                                    a.hashes.begin());
}

TEST(GameDeterminism, TheSameSeedPlaysTheLevelTheSameWayFrameByFrame) {
    const Playthrough first = play(5);
    const Playthrough second = play(5);
    // The frames compared cover a fight, not an empty level.
    EXPECT_GE(first.mostNpcsAlive, 2u);
    EXPECT_LT(first.lowestHitPoints, game::kit::KitPlayer::kMaxHitPoints);
    EXPECT_GE(first.kills, 5);
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    EXPECT_EQ(firstDifference(first, second), first.hashes.size()) << "the plays part at that frame";
}

TEST(GameDeterminism, AnotherSeedPlaysTheLevelAnotherWay) {
    const Playthrough first = play(5);
    const Playthrough other = play(6);
    ASSERT_EQ(other.hashes.size(), first.hashes.size());
    EXPECT_LT(firstDifference(first, other), first.hashes.size());
}

}  // namespace
}  // namespace outpost::testing
