/*
 * Turns the body's world velocity into the flight frame each physics step and differentiates it
 * there against the previous step's value.
 */
#include "lab/flight/Accelerometer.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/droneSettings.hpp"

namespace outpost::lab::flight {

using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kStill = 0.0001f;
}  // namespace

void Accelerometer::awake() {
    NoiseDraws& draws = NoiseDraws::of(world());
    noiseAcc.emplace(draws);
    noiseVel.emplace(draws);
    body_ = require<engine::Rigidbody>();
}

void Accelerometer::fixedUpdate() {
    const engine::Rigidbody* body = body_.get();
    if (!body) return;
    const engine::Transform& t = transform();
    const Vec3 world = body->velocity();
    // The flight frame is the body frame turned 45 degrees about up.
    const Quat toFlight = Quat::angleAxis(45.0f, t.up());
    const Vec3 v = droneSettings::setZeroIflessThan(toFlight * t.inverseTransformDirection(world), kStill);
    LocalLinearVelocity = v;
    // The difference is taken in the turning frame, so a drone that yaws at a steady world
    // velocity still reads an acceleration. From 2.0 to 2.1 m/s over 0.02 s gives 5 m/s^2.
    LocalLinearAcceleration = droneSettings::setZeroIflessThan((v - lastVelocity) / time().deltaTime, kStill);
    lastVelocity = v;
    LV = droneSettings::setZeroIflessThan(world, kStill);
}

}  // namespace outpost::lab::flight
