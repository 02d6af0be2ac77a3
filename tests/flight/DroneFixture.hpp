#pragma once
// A world holding one laboratory drone, for the flight model's tests.

#include "flight/Accelerometer.hpp"
#include "flight/Barometer.hpp"
#include "flight/Gyro.hpp"
#include "flight/Magnetometer.hpp"
#include "flight/droneMovementController.hpp"
#include "flight/lineDrawer.hpp"
#include "flight/rotor.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "scenes/DroneTemplate.hpp"
#include "support/TestWorld.hpp"

namespace outpost::flight::test {

using platform::Quat;
using platform::Vec3;

// The body's rotation that points the flight frame's forward axis the given degrees from +z
// toward +x (the flight frame is the body turned 45 degrees about up).
inline Quat facing(float degrees) { return Quat::angleAxis(degrees + 45.0f, Vec3::up()); }

struct DroneFixture {
    explicit DroneFixture(Quat rotation = facing(0.0f), Vec3 position = {0.0f, 5.0f, 0.0f},
                          scenes::DroneConfig config = {})
        : body(world.instantiate(scenes::droneTemplate(config), position, rotation)),
          controller(*body.getComponent<droneMovementController>()),
          rigidbody(*body.getComponent<platform::Rigidbody>()),
          gyro(*body.getComponent<Gyro>()),
          acc(*body.getComponent<Accelerometer>()),
          bar(*body.getComponent<Barometer>()),
          mag(*body.getComponent<Magnetometer>()) {}

    // The body floats where it is and the controller stays off, so sensors see only what a
    // test does to the body.
    void holdStill() {
        rigidbody.setUseGravity(false);
        controller.setEnabled(false);
    }
    // One frame of one physics step.
    void step() { world.runFrame(world.time().fixedDeltaTime); }

    testing::TestWorld world;
    platform::GameObject& body;
    droneMovementController& controller;
    platform::Rigidbody& rigidbody;
    Gyro& gyro;
    Accelerometer& acc;
    Barometer& bar;
    Magnetometer& mag;
};

}  // namespace outpost::flight::test
