#pragma once
// The drone's accelerometer: velocity and acceleration in the flight frame (z forward,
// x right, y up), each component read with its own noise.

#include <optional>

#include "flight/noiseAddVector3.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class Rigidbody;
}  // namespace outpost::platform

namespace outpost::flight {

class Accelerometer : public platform::Component {
public:
    platform::Vec3 LocalLinearVelocity;
    platform::Vec3 lastVelocity;
    platform::Vec3 LocalLinearAcceleration;
    // World velocity, kept for inspection.
    platform::Vec3 LV;
    std::optional<noiseAddVector3> noiseVel;
    std::optional<noiseAddVector3> noiseAcc;

    void awake() override;
    void fixedUpdate() override;

    platform::Vec3 getLocalLinearVelocity() { return noiseVel->getNoise(LocalLinearVelocity); }
    platform::Vec3 getLinearAcceleration() { return noiseAcc->getNoise(LocalLinearAcceleration); }
    // The same reads when only one component (0 x, 1 y, 2 z) is wanted.
    float getLocalLinearVelocity(int axis) { return noiseVel->getNoise(LocalLinearVelocity, axis); }
    float getLinearAcceleration(int axis) { return noiseAcc->getNoise(LocalLinearAcceleration, axis); }

private:
    platform::Ref<platform::Rigidbody> body_;
};

}  // namespace outpost::flight
