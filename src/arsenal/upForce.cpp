/*
 * Each physics step either adds the extra downward pull or, once the pickup reports that it has
 * landed, puts the crate into its landed state.
 */
#include "arsenal/upForce.hpp"

#include "platform/kit/KitPickup.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::arsenal {

void upForce::awake() {
    pickup_ = require<platform::KitPickup>();
    body_ = require<platform::Rigidbody>();
}

void upForce::fixedUpdate() {
    platform::Rigidbody* body = body_.get();
    const platform::KitPickup* pickup = pickup_.get();
    if (!body || !pickup) return;
    if (pickup->airdropGrounded) {
        land();
        return;
    }
    log("here");
    body->addForce({0.0f, -kExtraPull, 0.0f}, platform::ForceMode::Acceleration);
}

// Runs again on every physics step after landing, so what it does must bear repeating. body_ is
// used unchecked because fixedUpdate() has just tested it.
void upForce::land() {
    if (platform::GameObject* chute = parasout.get()) chute->setActive(false);
    if (platform::GameObject* smoke = smokeParticles.get()) smoke->setActive(true);
    if (platform::GameObject* smoke = nightSmoke.get()) smoke->setActive(false);
    body_->setKinematic(true);
}

}  // namespace outpost::arsenal
