/*
 * Ties a collider's registration with the physics world to its enabling, disabling and
 * destruction.
 */
#include "platform/physics/Collider.hpp"

#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

Collider::~Collider() {
    Physics& physics = world().physics();
    if (record_) physics.removeCollider(*this);
    // Needed even when the collider is already unregistered, because ignored pairs survive
    // disabling.
    physics.forgetCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::onEnable() { world().physics().addCollider(*this); }

void Collider::onDisable() { world().physics().removeCollider(*this); }

}  // namespace outpost::platform
