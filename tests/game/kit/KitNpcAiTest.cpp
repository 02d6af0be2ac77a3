/*
 * Steps an NPC's AI beside a player and checks its two modes: hunting, which closes in and hurts
 * the player, and patrolling, which follows a route until the player is in sight. The tests set
 * the AI's public fields, advance frames of 0.02 s and read the outcome from its transform and the
 * player's hit points. Distances ignore height.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makeNpc;
using kittest::makePlayer;
using kittest::PlayerRig;
using kittest::TestWorld;

class KitNpcAiTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerRig rig = makePlayer(world);

    KitNpcAi& npcAt(engine::Vec3 position) { return *makeNpc(world, position).getComponent<KitNpcAi>(); }
    static float flatDistance(const KitNpcAi& ai, engine::Vec3 point) {
        engine::Vec3 d = ai.transform().position() - point;
        d.y = 0.0f;
        return d.magnitude();
    }
};

TEST_F(KitNpcAiTest, AHunterWalksToThePlayerAndHurtsHimEveryAttackInterval) {
    KitNpcAi& ai = npcAt({0.0f, 0.0f, 40.0f});
    ai.huntPlayer = true;
    world.frames(1, 0.02f);
    EXPECT_EQ(ai.player(), &rig.player);
    world.runFor(5.0, 0.02f);
    // The run lasts five seconds; half a second of it is allowed as slack.
    EXPECT_LT(flatDistance(ai, {}), 40.0f - ai.runSpeed * 4.5f);
    world.runFor(10.0, 0.02f);
    EXPECT_LE(flatDistance(ai, {}), ai.attackRange);
    const float before = rig.player.hitPoints;
    EXPECT_LT(before, KitPlayer::kMaxHitPoints);
    const std::uint64_t pose = ai.transform().version();
    // The extra 0.01 s keeps rounding from leaving out the second attack.
    world.runFor(ai.attackInterval * 2.0f + 0.01f, 0.02f);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, before - 2.0f * ai.attackDamage);
    EXPECT_NEAR((ai.transform().forward()).z, -1.0f, 1e-4f);
    // Standing and facing a player who stands still, it leaves its pose (and its parts'
    // bodies) alone.
    EXPECT_EQ(ai.transform().version(), pose);
}

TEST_F(KitNpcAiTest, APatrollerWalksItsRouteRoundAndRound) {
    KitNpcAi& ai = npcAt({100.0f, 0.0f, 100.0f});
    ai.patrolRoute = {{100.0f, 0.0f, 100.0f}, {104.0f, 0.0f, 100.0f}};
    // Four units each way at walkSpeed 1.5.
    world.runFor(2.5, 0.02f);
    // 2.5 s at 1.5 comes to 3.75 units, 0.25 short of the far stop and so within the tolerance.
    EXPECT_LT(flatDistance(ai, {104.0f, 0.0f, 100.0f}), 0.5f);
    world.runFor(2.5, 0.02f);
    EXPECT_LT(flatDistance(ai, {100.0f, 0.0f, 100.0f}), 0.5f);
    EXPECT_FALSE(ai.huntPlayer);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, KitPlayer::kMaxHitPoints);
}

TEST_F(KitNpcAiTest, APatrollerHuntsOnceThePlayerComesWithinSight) {
    KitNpcAi& ai = npcAt({0.0f, 0.0f, 30.0f});
    world.frames(5, 0.02f);
    EXPECT_FALSE(ai.huntPlayer);
    // This puts the player sightRange - 1 from the NPC, just inside its sight.
    rig.root.transform().setPosition({0.0f, 0.0f, 30.0f - ai.sightRange + 1.0f});
    world.frames(1, 0.02f);
    EXPECT_TRUE(ai.huntPlayer);
}

TEST_F(KitNpcAiTest, NothingMovesOrHurtsWhileTimeIsFrozen) {
    KitNpcAi& ai = npcAt({0.0f, 0.0f, 1.0f});
    ai.huntPlayer = true;
    world.time().timeScale = 0.0f;
    world.frames(100, 0.02f);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, KitPlayer::kMaxHitPoints);
    world.time().timeScale = 1.0f;
    // The first attack needs no wait, and the 100 frozen frames have not saved up any more: one
    // frame costs exactly one attackDamage.
    world.frames(1, 0.02f);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, KitPlayer::kMaxHitPoints - ai.attackDamage);
}

}  // namespace
}  // namespace outpost::game::kit
