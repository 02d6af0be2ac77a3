// The laboratory window's orbit camera steered by the window's keys: keypad 4, 6, 8 and 2 as
// cameraBehaviour reads them, and the arrows in their place.

#include "apps/window/LabCamera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Transform.hpp"
#include "lab/navigation/cameraBehaviour.hpp"
#include "support/CaseNames.hpp"

namespace outpost::apps {
namespace {

using engine::Vec3;
using render::WindowEvent;

WindowEvent key(std::string name, bool down) {
    WindowEvent e;
    e.kind = WindowEvent::Kind::Key;
    e.name = std::move(name);
    e.down = down;
    return e;
}

struct KeyCase {
    std::string name;
    std::string key;
    // Radians and units the orbit changes by in the second the key is held.
    float turn = 0.0f;
    float zoom = 0.0f;
};

class LabCameraKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LabCameraKeys, TurnAndZoomTheOrbitRoundTheDrone) {
    LabCamera camera(LabCamera::kFlightRadius);
    const Vec3 drone{3.0f, 5.0f, -2.0f};
    camera.follow(drone, 0.1f);
    const float angle = camera.orbit().angle;
    const float radius = camera.orbit().radius;
    camera.hear(key(GetParam().key, true));
    for (int frame = 0; frame < 10; ++frame)
        camera.follow(drone, 0.1f);
    camera.hear(key(GetParam().key, false));
    camera.follow(drone, 0.1f);

    const lab::navigation::cameraBehaviour& orbit = camera.orbit();
    const float speed = 5.0f;  // cameraBehaviour's turning and zooming speeds
    EXPECT_NEAR(orbit.angle - angle, GetParam().turn * speed, 1e-4f);
    EXPECT_NEAR(orbit.radius - radius, GetParam().zoom * speed, 1e-4f);
    const Vec3 eye{drone.x + std::cos(orbit.angle) * orbit.radius, drone.y + 0.5f * orbit.radius,
                   drone.z + std::sin(orbit.angle) * orbit.radius};
    EXPECT_LT(Vec3::distance(camera.view().position, eye), 1e-4f);
    const Vec3 towards = (drone - eye).normalized();
    EXPECT_GT(Vec3::dot(camera.view().rotation * Vec3::forward(), towards), 0.9999f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LabCameraKeys,
    ::testing::Values(KeyCase{"Keypad4", "Keypad4", -1.0f, 0.0f}, KeyCase{"LeftArrow", "LeftArrow", -1.0f, 0.0f},
                      KeyCase{"Keypad6", "Keypad6", 1.0f, 0.0f}, KeyCase{"RightArrow", "RightArrow", 1.0f, 0.0f},
                      KeyCase{"Keypad8", "Keypad8", 0.0f, -1.0f}, KeyCase{"UpArrow", "UpArrow", 0.0f, -1.0f},
                      KeyCase{"Keypad2", "Keypad2", 0.0f, 1.0f}, KeyCase{"DownArrow", "DownArrow", 0.0f, 1.0f},
                      KeyCase{"OtherKeys", "W", 0.0f, 0.0f}),
    outpost::testing::caseName);

// A key the window's panel took (a text field has the keyboard) does not steer the camera.
TEST(LabCamera, KeysTakenByTheWidgetsDoNotSteerIt) {
    LabCamera camera(LabCamera::kFlightRadius);
    WindowEvent left = key("LeftArrow", true);
    left.takenByWidgets = true;
    camera.hear(left);
    camera.follow({}, 0.5f);
    EXPECT_EQ(camera.orbit().angle, 0.0f);
}

}  // namespace
}  // namespace outpost::apps
