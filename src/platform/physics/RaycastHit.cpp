/*
 * Finds the body and transform behind a hit, starting from its collider.
 */
#include "platform/physics/RaycastHit.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::platform {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// Needs a non-null collider, as the fallback dereferences it when there is no body.
Transform& RaycastHit::transform() const {
    Rigidbody* body = rigidbody();
    return body ? body->transform() : collider->transform();
}

}  // namespace outpost::platform
