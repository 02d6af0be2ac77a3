#pragma once
// Where a ray met a collider.

#include "engine/core/Vec3.hpp"

namespace outpost::engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vec3 point;             // world space, m
    Vec3 normal;            // unit length, world space
    float distance = 0.0f;  // m from the ray's origin
    Collider* collider = nullptr;

    // The body the collider belongs to, or null for a static collider.
    [[nodiscard]] Rigidbody* rigidbody() const;
    // The transform of that body, or of the collider when it has none.
    [[nodiscard]] Transform& transform() const;
};

}  // namespace outpost::engine
