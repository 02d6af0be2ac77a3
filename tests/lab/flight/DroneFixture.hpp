#pragma once
// A world holding one laboratory drone, for the flight model's tests.

#include "engine/physics/Rigidbody.hpp"
#include "lab/flight/Accelerometer.hpp"
#include "lab/flight/Barometer.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/flight/Magnetometer.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/lineDrawer.hpp"
#include "lab/flight/rotor.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::flight::test {

using engine::Quat;
using engine::Vec3;

// The body's rotation that points the flight frame's forward axis the given degrees from +z
// toward +x (the flight frame is the body turned 45 degrees about up).
inline Quat facing(float degrees) { return Quat::angleAxis(degrees + 45.0f, Vec3::up()); }

struct DroneFixture {
    explicit DroneFixture(Quat rotation = facing(0.0f), Vec3 position = {0.0f, 5.0f, 0.0f},
                          scenes::DroneConfig config = {})
        : body(world.instantiate(scenes::droneTemplate(config), position, rotation)),
          controller(*body.getComponent<droneMovementController>()),
          rigidbody(*body.getComponent<engine::Rigidbody>()),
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
    engine::GameObject& body;
    droneMovementController& controller;
    engine::Rigidbody& rigidbody;
    Gyro& gyro;
    Accelerometer& acc;
    Barometer& bar;
    Magnetometer& mag;
};

}  // namespace outpost::lab::flight::test
