// A drone that lacks a part it needs flies nowhere, but says so once and does not crash.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/navigation/FlightRecorder.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

using engine::Component;
using engine::GameObject;

struct MissingCase {
    const char* name;
    std::function<Component*(GameObject&)> part;
    const char* logLine;
};

class MissingPart : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingPart, IsLoggedOnceAndTheDroneFliesOnWithoutCrashing) {
    const MissingCase& c = GetParam();
    testing::TestWorld world;
    // Under an inactive holder nothing wakes, so the part can go before anything looks for it.
    GameObject& holder = world.createObject("holder");
    holder.setActive(false);
    GameObject& drone = world.instantiate(droneTemplate({}), {0.0f, 5.0f, 0.0f}, {}, &holder);
    holdSinglePoint(world, drone, {0.0f, 5.0f, 0.0f}, {1000.0f, 5.0f, 0.0f});
    drone.addComponent<navigation::FlightRecorder>();
    world.destroy(*c.part(drone));
    world.frames(1);
    holder.setActive(true);

    world.frames(120);

    EXPECT_EQ(world.log().count(c.logLine), 1u) << c.logLine;
}

INSTANTIATE_TEST_SUITE_P(
    Drone, MissingPart,
    ::testing::Values(MissingCase{"RigidBody", [](GameObject& d) { return d.getComponent<engine::Rigidbody>(); },
                                  "Accelerometer on \"drone\" has no Rigidbody; it does nothing without it"},
                      MissingCase{"Gyroscope", [](GameObject& d) { return d.getComponent<flight::Gyro>(); },
                                  "droneMovementController on \"drone\" has no gyro; it does nothing without it"}),
    testing::caseName);

}  // namespace
}  // namespace outpost::lab::scenes
