#pragma once
// The drone's accelerometer: velocity and acceleration in the flight frame (z forward,
// x right, y up), each component read with its own noise.

#include <optional>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "lab/flight/noiseAddVector3.hpp"

namespace outpost::engine {
class Rigidbody;
}  // namespace outpost::engine

namespace outpost::lab::flight {

class Accelerometer : public engine::Component {
public:
    engine::Vec3 LocalLinearVelocity;      // m/s, flight frame
    engine::Vec3 lastVelocity;             // m/s, flight frame
    engine::Vec3 LocalLinearAcceleration;  // m/s^2, flight frame
    // World velocity, kept for inspection, m/s.
    engine::Vec3 LV;
    std::optional<noiseAddVector3> noiseVel;
    std::optional<noiseAddVector3> noiseAcc;

    void awake() override;
    void fixedUpdate() override;

    engine::Vec3 getLocalLinearVelocity() { return noiseVel->getNoise(LocalLinearVelocity); }
    engine::Vec3 getLinearAcceleration() { return noiseAcc->getNoise(LocalLinearAcceleration); }
    // The same reads when only one component (0 x, 1 y, 2 z) is wanted.
    float getLocalLinearVelocity(int axis) { return noiseVel->getNoise(LocalLinearVelocity, axis); }
    float getLinearAcceleration(int axis) { return noiseAcc->getNoise(LocalLinearAcceleration, axis); }

private:
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace outpost::lab::flight
