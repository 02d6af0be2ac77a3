#pragma once
// The solid that the mesh renderer on its object draws where the object has no collider to
// take its shape from: a box, sphere or capsule of the object's space, sized as a collider.

#include "engine/core/Vec3.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {

class MeshShape : public Component {
public:
    Collider::ShapeSize size;
    Vec3 center{};  // offset in the object's frame, unscaled
};

}  // namespace outpost::engine
