#pragma once
// The falling supply crate: while it has not landed it is pulled down a little harder than
// gravity alone, as under a parachute that spills air; once the kit's pickup on it has
// landed, the parachute goes, the smoke signal starts and the crate stops moving.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
class Rigidbody;
}  // namespace outpost::engine
namespace outpost::game::kit {
class KitPickup;
}  // namespace outpost::game::kit

namespace outpost::game::arsenal {

class upForce : public engine::Component {
public:
    // Straight down, in units per second squared, whatever the crate's mass.
    static constexpr float kExtraPull = 1.0f;

    engine::Ref<engine::GameObject> parasout;
    engine::Ref<engine::GameObject> smokeParticles;
    engine::Ref<engine::GameObject> nightSmoke;

    void awake() override;
    void fixedUpdate() override;

private:
    void land();

    engine::Ref<kit::KitPickup> pickup_;
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace outpost::game::arsenal
