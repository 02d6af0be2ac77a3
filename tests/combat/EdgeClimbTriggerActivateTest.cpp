/*
 * Checks that a sensor switches on another object's trigger collider when a body enters it. A
 * crate starts out of reach, is then moved into the sensor, and the collider is read before and
 * after.
 */
#include <gtest/gtest.h>

#include "combat/EdgeClimbTriggerActivate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "support/TestWorld.hpp"

namespace outpost::combat {
namespace {

TEST(EdgeClimbTriggerActivateTest, AnythingEnteringTheSensorSwitchesOnTheClimbTrigger) {
    outpost::testing::TestWorld world;
    platform::GameObject& edge = world.createObject("edge");
    auto& climb = edge.addComponent<platform::BoxCollider>();
    climb.isTrigger = true;
    climb.setEnabled(false);
    platform::GameObject& sensor = world.createObject("sensor");
    sensor.addComponent<platform::BoxCollider>().isTrigger = true;
    auto& activate = sensor.addComponent<EdgeClimbTriggerActivate>();
    activate.triggerToActivate = platform::makeRef(climb);
    platform::GameObject& crate = world.createObject("crate");
    crate.transform().setPosition({5.0f, 0.0f, 0.0f});
    crate.addComponent<platform::BoxCollider>();
    // Kinematic, so gravity does not move it, yet it still sets off triggers.
    crate.addComponent<platform::Rigidbody>().setKinematic(true);
    // Shows that time alone does not switch the collider on.
    world.frames(3);
    EXPECT_FALSE(climb.enabled());
    crate.transform().setPosition({0.2f, 0.0f, 0.0f});
    world.frames(3);
    EXPECT_TRUE(climb.enabled());
}

}  // namespace
}  // namespace outpost::combat
