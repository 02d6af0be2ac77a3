/*
 * Each physics step turns the body's world velocity into the flight frame and derives acceleration
 * from its change since the step before. The stored values are free of noise, which the getters
 * add on reading, so awake must have created both noise sources first.
 */
#include "flight/Accelerometer.hpp"

#include "flight/droneSettings.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

namespace outpost::flight {

using platform::Quat;
using platform::Vec3;

namespace {
constexpr float kStill = 0.0001f;
}  // namespace

void Accelerometer::awake() {
    noiseAcc.emplace(random());
    noiseVel.emplace(random());
    body_ = require<platform::Rigidbody>();
}

void Accelerometer::fixedUpdate() {
    const platform::Rigidbody* body = body_.get();
    if (!body) return;
    const platform::Transform& t = transform();
    const Vec3 world = body->velocity();
    // The flight frame is the body frame turned 45 degrees about up.
    const Quat toFlight = Quat::angleAxis(45.0f, t.up());
    const Vec3 v = droneSettings::setZeroIflessThan(toFlight * t.inverseTransformDirection(world), kStill);
    LocalLinearVelocity = v;
    // lastVelocity must still hold the previous step's value here: going from 1.0 to 1.1 in 0.02 s
    // reads as 5.
    LocalLinearAcceleration = droneSettings::setZeroIflessThan((v - lastVelocity) / time().deltaTime, kStill);
    lastVelocity = v;
    LV = droneSettings::setZeroIflessThan(world, kStill);
}

}  // namespace outpost::flight
