/*
 * Fills the player's input record, advances frames of 0.02 s and checks where KitWalker has taken
 * the root. The player starts at the origin, so a coordinate after one second of walking reads
 * directly as a speed. Input stays as set until a test changes it, and a test that measures a
 * second leg first puts the root back by hand.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"
#include "game/kit/KitWalker.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makePlayer;
using kittest::PlayerRig;
using kittest::TestWorld;

class KitWalkerTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerRig rig = makePlayer(world);
    KitWalker& walker = *rig.root.getComponent<KitWalker>();

    // Seconds of walking at 50 frames a second.
    void walk(float seconds) { world.frames(static_cast<int>(seconds * 50.0f), 0.02f); }
    [[nodiscard]] engine::Vec3 at() const { return rig.root.transform().position(); }
};

TEST_F(KitWalkerTest, WalksForwardAtWalkSpeedAndStrafesAlongItsRight) {
    rig.input.moveY = 1.0f;
    walk(1.0f);
    EXPECT_NEAR(at().z, walker.walkSpeed, 0.05f);
    EXPECT_FALSE(walker.sprinting());
    // A quarter turn about y makes the right-hand side point along -z, so strafing right shows as
    // negative z.
    rig.root.transform().setRotation(engine::Quat::euler(0.0f, 90.0f, 0.0f));
    rig.root.transform().setPosition({});
    rig.input.moveY = 0.0f;
    rig.input.moveX = 1.0f;
    walk(1.0f);
    EXPECT_NEAR(at().z, -walker.walkSpeed, 0.05f);
    EXPECT_NEAR(at().y, 0.0f, 1e-4f);
}

TEST_F(KitWalkerTest, SprintsOnlyWhileTheLatchIsHeldAndItWalksForward) {
    rig.input.sprintHold = true;
    rig.input.moveY = 1.0f;
    walk(1.0f);
    EXPECT_TRUE(walker.sprinting());
    EXPECT_NEAR(at().z, walker.sprintSpeed, 0.05f);
    // The latch is still held; walking backwards alone is enough to end the sprint.
    rig.input.moveY = -1.0f;
    world.frames(1, 0.02f);
    EXPECT_FALSE(walker.sprinting());
}

TEST_F(KitWalkerTest, TheKeysAxesWalkTooAndAddToTheSticksWithinFullSpeed) {
    rig.input.moveYButton = 1.0f;
    walk(1.0f);
    EXPECT_NEAR(at().z, walker.walkSpeed, 0.05f);
    rig.root.transform().setPosition({});
    rig.input.moveY = 1.0f;
    // moveYButton is still 1, so forward sums to 2 and must be held to 1 before it is combined
    // with the left key's -1. Otherwise x would come out at half of z instead of equal to it.
    rig.input.moveXButton = -1.0f;
    walk(1.0f);
    // Forward by stick and key at once is still full forward; with left it is the diagonal.
    EXPECT_NEAR(at().magnitude(), walker.walkSpeed, 0.05f);
    EXPECT_NEAR(at().x, -at().z, 1e-3f);
    // Only the forward key is left, which shows that sprinting accepts it as well as the stick.
    rig.input.moveY = 0.0f;
    rig.input.moveXButton = 0.0f;
    rig.input.sprintHold = true;
    world.frames(1, 0.02f);
    EXPECT_TRUE(walker.sprinting());
}

TEST_F(KitWalkerTest, CancelledSprintStaysOffUntilTheLatchIsReleased) {
    rig.input.sprintHold = true;
    rig.input.moveY = 1.0f;
    world.frames(2, 0.02f);
    walker.cancelSprint = true;
    world.frames(5, 0.02f);
    EXPECT_FALSE(walker.sprinting());
    EXPECT_TRUE(walker.cancelSprint);
    // The walker clears cancelSprint itself on a frame with the latch up; while the latch is held,
    // the flag stays set and blocks the sprint.
    rig.input.sprintHold = false;
    world.frames(1, 0.02f);
    EXPECT_FALSE(walker.cancelSprint);
    rig.input.sprintHold = true;
    world.frames(1, 0.02f);
    EXPECT_TRUE(walker.sprinting());
}

TEST_F(KitWalkerTest, StopsShortOfAWall) {
    engine::GameObject& wall = world.createObject("wall");
    wall.transform().setPosition({0.0f, 1.0f, 3.0f});
    wall.addComponent<engine::BoxCollider>().size = {4.0f, 2.0f, 0.2f};
    rig.input.moveY = 1.0f;
    walk(2.0f);
    // 0.1 is half the wall's thickness: the near face is at 2.9, and the root stops one bodyRadius
    // before it.
    EXPECT_NEAR(at().z, 3.0f - 0.1f - walker.bodyRadius, 0.05f);
}

TEST_F(KitWalkerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    engine::GameObject& wall = world.createObject("wall");
    wall.transform().setPosition({0.0f, 1.0f, 2.0f});
    wall.addComponent<engine::BoxCollider>().size = {40.0f, 2.0f, 0.2f};
    rig.input.moveY = 1.0f;
    rig.input.moveX = 1.0f;
    walk(3.0f);
    EXPECT_LT(at().z, 1.9f - 0.3f);       // kept clear of the wall's face
    // Sliding freely on a diagonal covers about 0.71 of walkSpeed a second along x, some 2.1 times
    // walkSpeed in three seconds, so this bound leaves ample room.
    EXPECT_GT(at().x, walker.walkSpeed);  // and moving along it, not stuck
}

TEST_F(KitWalkerTest, StandsStillWhileThePlayerRestarts) {
    // The flag alone must stop the walker: the player has full hit points and is not dead here.
    rig.player.restarting = true;
    rig.input.moveY = 1.0f;
    walk(1.0f);
    EXPECT_FLOAT_EQ(at().z, 0.0f);
}

}  // namespace
}  // namespace outpost::game::kit
