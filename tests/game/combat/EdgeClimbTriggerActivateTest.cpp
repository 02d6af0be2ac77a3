/*
 * Checks that a sensor switches on a separate, disabled climb trigger once another object moves
 * into it, using a plain crate with no tag or player component.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/EdgeClimbTriggerActivate.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat {
namespace {

TEST(EdgeClimbTriggerActivateTest, AnythingEnteringTheSensorSwitchesOnTheClimbTrigger) {
    outpost::testing::TestWorld world;
    engine::GameObject& edge = world.createObject("edge");
    auto& climb = edge.addComponent<engine::BoxCollider>();
    climb.isTrigger = true;
    climb.setEnabled(false);
    engine::GameObject& sensor = world.createObject("sensor");
    sensor.addComponent<engine::BoxCollider>().isTrigger = true;
    auto& activate = sensor.addComponent<EdgeClimbTriggerActivate>();
    activate.triggerToActivate = engine::makeRef(climb);
    engine::GameObject& crate = world.createObject("crate");
    crate.transform().setPosition({5.0f, 0.0f, 0.0f});
    crate.addComponent<engine::BoxCollider>();
    crate.addComponent<engine::Rigidbody>().setKinematic(true);
    // With the crate five units away these frames show that the climb trigger does not come on by
    // itself; only the move to 0.2, inside the sensor, may enable it.
    world.frames(3);
    EXPECT_FALSE(climb.enabled());
    crate.transform().setPosition({0.2f, 0.0f, 0.0f});
    world.frames(3);
    EXPECT_TRUE(climb.enabled());
}

}  // namespace
}  // namespace outpost::game::combat
