#pragma once
// A world holding one laboratory drone, with a desktop folder when a test gives one, and the
// check that a controller carries a gain vector.

#include <span>
#include <utility>

#include <gtest/gtest.h>

#include "lab/flight/PID.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {

struct LabDrone {
    explicit LabDrone(engine::WorldOptions options = {})
        : world(std::move(options)),
          body(world.instantiate(scenes::droneTemplate({}), {0.0f, 5.0f, 0.0f},
                                 engine::Quat::angleAxis(45.0f, engine::Vec3::up()))),
          controller(*body.getComponent<flight::droneMovementController>()) {}

    // One frame of one physics step.
    void step() { world.runFrame(world.time().fixedDeltaTime); }

    testing::TestWorld world;
    engine::GameObject& body;
    flight::droneMovementController& controller;
};

inline void expectPID(const std::shared_ptr<flight::PID>& pid, std::span<const float> gains, std::size_t first) {
    ASSERT_TRUE(pid);
    EXPECT_EQ(pid->kP, gains[first]);
    EXPECT_EQ(pid->kI, gains[first + 1]);
    EXPECT_EQ(pid->kD, gains[first + 2]);
    EXPECT_EQ(pid->kU, gains[first + 3]);
}

// Every index of the 24-gain layout in its place; index 21 goes nowhere.
inline void expectCarries(const flight::droneMovementController& c, std::span<const float> gains) {
    expectPID(c.yPID, gains, 0);
    expectPID(c.zPID, gains, 4);
    expectPID(c.xPID, gains, 4);
    expectPID(c.yawPID, gains, 8);
    expectPID(c.rollPID, gains, 12);
    expectPID(c.pitchPID, gains, 12);
    EXPECT_NE(c.zPID, c.xPID);
    EXPECT_NE(c.rollPID, c.pitchPID);
    EXPECT_TRUE(c.testing);
    EXPECT_EQ(c.constVertVel, gains[16]);
    EXPECT_EQ(c.constVertAcc, gains[17]);
    EXPECT_EQ(c.constAxisVel, gains[18]);
    EXPECT_EQ(c.constAxisAcc, gains[19]);
    EXPECT_EQ(c.constYawVel, gains[20]);
    EXPECT_EQ(c.constHorizVel, gains[22]);
    EXPECT_EQ(c.constHorizAcc, gains[23]);
}

// A controller left without gains.
inline void expectNoGains(const flight::droneMovementController& c) {
    EXPECT_FALSE(c.yPID || c.zPID || c.xPID || c.yawPID || c.rollPID || c.pitchPID);
    EXPECT_FALSE(c.testing);
}

}  // namespace outpost::lab::tuning::test
