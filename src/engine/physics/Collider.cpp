/*
 * Adds a collider's record to its world's Physics on enable and takes it out on disable or
 * destruction.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::engine {

Collider::~Collider() {
    Physics& physics = world().physics();
    if (record_) physics.removeCollider(*this);
    // Ignored pairs survive a disable, so destruction has to drop them too.
    physics.forgetCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::onEnable() { world().physics().addCollider(*this); }

void Collider::onDisable() { world().physics().removeCollider(*this); }

}  // namespace outpost::engine
