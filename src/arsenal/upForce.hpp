#pragma once
// The falling supply crate: while it has not landed it is pulled down a little harder than
// gravity alone, as under a parachute that spills air; once the kit's pickup on it has
// landed, the parachute goes, the smoke signal starts and the crate stops moving.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
class KitPickup;
class Rigidbody;
}  // namespace outpost::platform

namespace outpost::arsenal {

class upForce : public platform::Component {
public:
    // Straight down, in units per second squared, whatever the crate's mass.
    static constexpr float kExtraPull = 1.0f;

    platform::Ref<platform::GameObject> parasout;
    platform::Ref<platform::GameObject> smokeParticles;
    platform::Ref<platform::GameObject> nightSmoke;

    void awake() override;
    void fixedUpdate() override;

private:
    void land();

    platform::Ref<platform::KitPickup> pickup_;
    platform::Ref<platform::Rigidbody> body_;
};

}  // namespace outpost::arsenal
