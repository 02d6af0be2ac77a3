#pragma once
// What onCollisionEnter reports to each side of a new contact: the other side and where
// they touch.

#include <vector>

#include "engine/core/Vec3.hpp"

namespace outpost::engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point;  // world space, m
    // Unit length, points from the other collider toward the receiver's.
    Vec3 normal;
};

struct Collision {
    // The other side's collider, its body (null when static) and the object of its body, or of
    // the collider when it has none.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    // The other side's velocity minus the receiver's, as they met, m/s.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

}  // namespace outpost::engine
