#pragma once
// A capsule collider: height is the full length, caps included, along axis direction
// (0 = x, 1 = y, 2 = z).

#include "engine/physics/Collider.hpp"

namespace outpost::engine {

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;  // m, before the object's scale
    float height = 2.0f;  // m, before the object's scale
    int direction = 1;    // axis: 0 = x, 1 = y, 2 = z

    [[nodiscard]] ShapeSize shapeSize() const override {
        return {ShapeKind::Capsule, {radius, height, 0.0f}, direction};
    }
};

}  // namespace outpost::engine
