/*
 * Derives a hit's body and transform from its stored collider; transform() needs that collider to
 * be non-null, while rigidbody() accepts null.
 */
#include "engine/physics/RaycastHit.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform& RaycastHit::transform() const {
    Rigidbody* body = rigidbody();
    return body ? body->transform() : collider->transform();
}

}  // namespace outpost::engine
