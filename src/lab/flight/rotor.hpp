#pragma once
// One rotor of a drone: pushes the drone's body along its own forward axis, at its own
// position, with its current power.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class Rigidbody;
}  // namespace outpost::engine

namespace outpost::lab::flight {

class rotor : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rBody;
    float power = 0.0f;  // thrust, N
    bool counterclockwise = false;
    bool animationActivated = false;

    void setPower(float intensity) { power = intensity; }
    [[nodiscard]] float getPower() const { return power; }

    void start() override;
    void fixedUpdate() override;
    void update() override;
};

}  // namespace outpost::lab::flight
