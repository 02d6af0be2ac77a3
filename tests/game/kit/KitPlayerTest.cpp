/*
 * Damages and heals a KitPlayer and checks the limits on its hit points, what counts as death, the
 * level restart that follows, and bullet time. Death sets the restarting flag at once but loads
 * the scene only later, which the restart test observes by counting how often its registered scene
 * is built.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makePlayer;
using kittest::TestWorld;

TEST(KitPlayerTest, HealsUpToTheMaximumButNeverBelowOneHitPoint) {
    TestWorld world;
    KitPlayer& player = makePlayer(world).player;
    player.hitPoints = 280.0f;
    player.heal(50.0f);
    EXPECT_FLOAT_EQ(player.hitPoints, 300.0f);
    player.hitPoints = 100.0f;
    player.heal(25.0f);
    EXPECT_FLOAT_EQ(player.hitPoints, 125.0f);
    // Below one hit point the heal is refused outright, so not even part of the 25 is added.
    player.hitPoints = 0.5f;
    player.heal(25.0f);
    EXPECT_FLOAT_EQ(player.hitPoints, 0.5f);
}

TEST(KitPlayerTest, DamageToZeroIsDeathAndRestartsTheLevel) {
    TestWorld world;
    int builds = 0;
    world.scenes().registerScene(2, "level", [&builds](engine::World& w) {
        ++builds;
        makePlayer(w);
    });
    world.scenes().loadSceneNow(2);
    auto* player = world.findObjectOfType<KitPlayer>();
    player->applyDamage(120.0f);
    EXPECT_FLOAT_EQ(player->hitPoints, 180.0f);
    EXPECT_FALSE(player->dead());
    player->applyDamage(500.0f);
    EXPECT_FLOAT_EQ(player->hitPoints, 0.0f);
    EXPECT_TRUE(player->dead());
    EXPECT_TRUE(player->restarting);
    // After 60 frames the old scene still stands; by 210 it has been built once more. That
    // replaces the player, so it is looked up again rather than reached through the earlier
    // pointer.
    world.frames(60);
    EXPECT_EQ(builds, 1);
    world.frames(150);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(world.findObjectOfType<KitPlayer>()->dead());
}

TEST(KitPlayerTest, APlayerSetToZeroByTheGameTakesNoDamageAndDoesNotDie) {
    TestWorld world;
    KitPlayer& player = makePlayer(world).player;
    // Writing the field directly skips the death handling, and applyDamage then leaves a player at
    // zero alone.
    player.hitPoints = 0.0f;
    player.applyDamage(10.0f);
    EXPECT_FLOAT_EQ(player.hitPoints, 0.0f);
    EXPECT_FALSE(player.dead());
    EXPECT_FALSE(player.restarting);
}

TEST(KitPlayerTest, BulletTimeRunsForItsRealSecondsAndIgnoresRequestsMeanwhile) {
    TestWorld world;
    KitPlayer& player = makePlayer(world).player;
    world.time().timeScale = 0.5f;
    player.startBulletTime(0.5f);
    EXPECT_TRUE(player.bulletTimeActive);
    world.frames(15, 0.02f);
    player.startBulletTime(10.0f);
    // 26 frames of 0.02 s make 0.52 s, past the 0.5 asked for; at half time scale only 0.26 s of
    // game time has gone by. Had the request for 10 s counted, it would still be running.
    world.frames(11, 0.02f);
    EXPECT_FALSE(player.bulletTimeActive);
    player.startBulletTime(0.1f);
    EXPECT_TRUE(player.bulletTimeActive);
}

}  // namespace
}  // namespace outpost::game::kit
