/*
 * Checks where the follow camera ends up relative to a tagged bullet and that it looks at it. The
 * fixture places the bullet first, each test then adds the camera component and sets its options,
 * and the frames run after that move the camera.
 */
#include <gtest/gtest.h>

#include "engine/media/CameraFollow.hpp"
#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using engine::GameObject;
using engine::Vec3;

// A bullet tagged "actionBullet" 10 units ahead of a camera at the origin, on its level.
class CameraFollowTest : public ::testing::Test {
protected:
    // Members are built in this order: the world must come first because the bullet and the camera
    // object are created in it.
    outpost::testing::TestWorld world;
    GameObject& bullet = tagged();
    GameObject& eye = world.createObject("actionCam");

    GameObject& tagged() {
        GameObject& object = world.createObject("actionBullet");
        object.tag = CameraFollow::kTargetTag;
        object.transform().setPosition({0.0f, 0.0f, 10.0f});
        return object;
    }
    CameraFollow& follow() { return eye.addComponent<CameraFollow>(); }
    void expectLookingAtTheBullet() const {
        const Vec3 toBullet = (bullet.transform().position() - eye.transform().position()).normalized();
        EXPECT_NEAR(Vec3::distance(eye.transform().forward(), toBullet), 0.0f, 1e-5f);
    }
};

TEST_F(CameraFollowTest, FindsTheBulletAndJumpsBehindAndAboveItLookingAtIt) {
    CameraFollow& camera = follow();
    // The target is found when the component is added, before any frame, so the bullet must
    // already carry its tag.
    EXPECT_EQ(camera.TargetObject.get(), &bullet);
    world.frames(1);
    // Five units back from the bullet at z = 10 and two units up.
    EXPECT_NEAR(Vec3::distance(eye.transform().position(), {0.0f, 2.0f, 5.0f}), 0.0f, 1e-5f);
    expectLookingAtTheBullet();
}

TEST_F(CameraFollowTest, SmoothedItEasesInBySmoothSpeedPerSecond) {
    CameraFollow& camera = follow();
    camera.smoothedFollow = true;
    world.frames(1, 0.1f);
    // Half the way (0.1 s at 5 per second) to the wanted point (0, 2, 5).
    EXPECT_NEAR(Vec3::distance(eye.transform().position(), {0.0f, 1.0f, 2.5f}), 0.0f, 1e-5f);
    expectLookingAtTheBullet();
}

TEST_F(CameraFollowTest, AFixedLookDirectionPlacesItAlongThatDirection) {
    CameraFollow& camera = follow();
    camera.useFixedLookDirection = true;
    camera.fixedLookDirection = {1.0f, 0.0f, 0.0f};
    world.frames(1);
    // Five units back along x from the bullet at 0, 0, 10, and again two up.
    EXPECT_NEAR(Vec3::distance(eye.transform().position(), {-5.0f, 2.0f, 10.0f}), 0.0f, 1e-5f);
    expectLookingAtTheBullet();
}

TEST_F(CameraFollowTest, WithoutABulletItStaysPut) {
    world.destroy(bullet);
    // Lets a frame pass after the destruction and before the camera looks for its target.
    world.frames(1);
    CameraFollow& camera = follow();
    world.frames(2);
    EXPECT_FALSE(camera.TargetObject);
    EXPECT_EQ(eye.transform().position(), Vec3::zero());
}

}  // namespace
}  // namespace outpost::engine
