/*
 * Looks up the crate's pickup and body once, then on each physics step reads airdropGrounded to
 * choose between pulling and landing. The landing branch runs again on every step while that flag
 * stays set, so whatever land does must bear repeating.
 */
#include "game/arsenal/upForce.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/kit/KitPickup.hpp"

namespace outpost::game::arsenal {

void upForce::awake() {
    pickup_ = require<kit::KitPickup>();
    body_ = require<engine::Rigidbody>();
}

void upForce::fixedUpdate() {
    engine::Rigidbody* body = body_.get();
    const kit::KitPickup* pickup = pickup_.get();
    if (!body || !pickup) return;
    if (pickup->airdropGrounded) {
        land();
        return;
    }
    log("here");
    body->addForce({0.0f, -kExtraPull, 0.0f}, engine::ForceMode::Acceleration);
}

// Relies on fixedUpdate having checked body_; the three linked objects may be unset.
void upForce::land() {
    if (engine::GameObject* chute = parasout.get()) chute->setActive(false);
    if (engine::GameObject* smoke = smokeParticles.get()) smoke->setActive(true);
    if (engine::GameObject* smoke = nightSmoke.get()) smoke->setActive(false);
    body_->setKinematic(true);
}

}  // namespace outpost::game::arsenal
