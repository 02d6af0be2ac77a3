#pragma once
// One rotor of a drone: pushes the drone's body along its own forward axis, at its own
// position, with its current power.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class Rigidbody;
}  // namespace outpost::platform

namespace outpost::flight {

class rotor : public platform::Component {
public:
    platform::Ref<platform::Rigidbody> rBody;
    float power = 0.0f;
    bool counterclockwise = false;
    bool animationActivated = false;

    void setPower(float intensity) { power = intensity; }
    [[nodiscard]] float getPower() const { return power; }

    void start() override;
    void fixedUpdate() override;
    void update() override;
};

}  // namespace outpost::flight
