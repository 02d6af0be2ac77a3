#pragma once
// Base of the shapes that collide and that ray casts hit. A collider on an object with a
// Rigidbody, or below one, is part of that body's shape; without one it is static and follows
// its transform when code moves it. Sizes scale with the object's world scale.

#include "engine/core/Vec3.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger does not collide; it reports onTriggerEnter when something enters it.
    bool isTrigger = false;
    // Offset of the shape's centre in the object's frame, m before the object's scale.
    Vec3 center{};

    // The body this collider moves with: the nearest Rigidbody on its object or an ancestor.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    enum class ShapeKind { Box, Sphere, Capsule };
    // What the physics world needs to build the shape, before scaling.
    struct ShapeSize {
        ShapeKind kind = ShapeKind::Box;
        Vec3 extent{};  // m; box: size; sphere: radius in x; capsule: radius in x, height in y
        int axis = 1;   // capsule axis: 0 = x, 1 = y, 2 = z
        bool operator==(const ShapeSize&) const = default;
    };
    [[nodiscard]] virtual ShapeSize shapeSize() const = 0;

private:
    friend class Physics;

    Physics::ColliderRecord* record_ = nullptr;
};

}  // namespace outpost::engine
