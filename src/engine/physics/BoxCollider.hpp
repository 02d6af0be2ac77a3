#pragma once
// A box collider: size along the object's x, y and z.

#include "engine/physics/Collider.hpp"

namespace outpost::engine {

class BoxCollider final : public Collider {
public:
    Vec3 size{1.0f, 1.0f, 1.0f};  // m, before the object's scale

    [[nodiscard]] ShapeSize shapeSize() const override { return {ShapeKind::Box, size, 1}; }
};

}  // namespace outpost::engine
