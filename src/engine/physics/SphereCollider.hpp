#pragma once
// A sphere collider; under a non-uniform scale the largest axis scales the radius.

#include "engine/physics/Collider.hpp"

namespace outpost::engine {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  // m, before the object's scale

    [[nodiscard]] ShapeSize shapeSize() const override { return {ShapeKind::Sphere, {radius, 0.0f, 0.0f}, 1}; }
};

}  // namespace outpost::engine
