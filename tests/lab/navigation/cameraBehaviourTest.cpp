#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/cameraBehaviour.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 0.1f;

// A camera orbiting a marker at (1, 2, 3).
class cameraBehaviourTest : public ::testing::Test {
protected:
    outpost::testing::TestWorld world;
    GameObject& marker = world.createObject("followThis");
    GameObject& eye = world.createObject("camera");
    cameraBehaviour& camera = eye.addComponent<cameraBehaviour>();

    void SetUp() override {
        marker.transform().setPosition({1.0f, 2.0f, 3.0f});
        camera.followThis = marker.ref();
    }
    void hold(const std::vector<std::string_view>& keys) {
        for (const std::string_view key : keys)
            world.input().setKey(key, true);
    }
    [[nodiscard]] Vec3 expectedEye() const {
        return {1.0f + std::cos(camera.angle) * camera.radius, 2.0f + 0.5f * camera.radius,
                3.0f + std::sin(camera.angle) * camera.radius};
    }
};

TEST_F(cameraBehaviourTest, CirclesTheMarkerHalfARadiusAboveItLookingAtIt) {
    camera.angle = 0.5f;
    world.frames(1, kFrame);
    EXPECT_NEAR(Vec3::distance(eye.transform().position(), expectedEye()), 0.0f, 1e-5f);
    const Vec3 toMarker = (marker.transform().position() - eye.transform().position()).normalized();
    EXPECT_NEAR(Vec3::distance(eye.transform().forward(), toMarker), 0.0f, 1e-5f);
}

struct KeyCase {
    const char* name;
    std::vector<std::string_view> held;
    float angle;
    float radius;
};

class cameraBehaviourKeys : public cameraBehaviourTest, public ::testing::WithParamInterface<KeyCase> {};

// One frame of 0.1 s at 5 radians and 5 units a second.
TEST_P(cameraBehaviourKeys, TurnAndZoomWhileTheKeypadKeysAreHeld) {
    hold(GetParam().held);
    world.frames(1, kFrame);
    EXPECT_FLOAT_EQ(camera.angle, GetParam().angle);
    EXPECT_FLOAT_EQ(camera.radius, GetParam().radius);
    EXPECT_NEAR(Vec3::distance(eye.transform().position(), expectedEye()), 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Keypad, cameraBehaviourKeys,
    ::testing::Values(KeyCase{"None", {}, 0.0f, 10.0f}, KeyCase{"Keypad4TurnsBack", {"Keypad4"}, -0.5f, 10.0f},
                      KeyCase{"Keypad6TurnsOn", {"Keypad6"}, 0.5f, 10.0f},
                      KeyCase{"Keypad8ComesNearer", {"Keypad8"}, 0.0f, 9.5f},
                      KeyCase{"Keypad2GoesFurther", {"Keypad2"}, 0.0f, 10.5f},
                      KeyCase{"Keypad4And6Cancel", {"Keypad4", "Keypad6"}, 0.0f, 10.0f},
                      KeyCase{"AllFourAtOnce", {"Keypad4", "Keypad6", "Keypad8", "Keypad2"}, 0.0f, 10.0f},
                      KeyCase{"Keypad6And2", {"Keypad6", "Keypad2"}, 0.5f, 10.5f}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(cameraBehaviourTest, ARadiusZoomedToZeroOrThroughKeepsTheLastView) {
    camera.radius = 0.5f;
    world.frames(1, kFrame);
    const engine::Quat before = eye.transform().rotation();
    hold({"Keypad8"});
    for (int frame = 0; frame < 3; ++frame) {
        world.frames(1, kFrame);
        EXPECT_EQ(eye.transform().rotation(), before) << "radius " << camera.radius;
        EXPECT_NEAR(Vec3::distance(eye.transform().position(), expectedEye()), 0.0f, 1e-5f);
    }
    EXPECT_LT(camera.radius, 0.0f);
}

TEST_F(cameraBehaviourTest, WithoutAMarkerItStaysWhereItIsAndSaysSo) {
    camera.followThis = {};
    eye.transform().setPosition({4.0f, 5.0f, 6.0f});
    hold({"Keypad6"});
    world.frames(2, kFrame);
    EXPECT_EQ(eye.transform().position(), (Vec3{4.0f, 5.0f, 6.0f}));
    EXPECT_FLOAT_EQ(camera.angle, 1.0f);
    EXPECT_TRUE(world.logged("cameraBehaviour on \"camera\" has no followThis; it does nothing without it"));
}

}  // namespace
}  // namespace outpost::lab::navigation
