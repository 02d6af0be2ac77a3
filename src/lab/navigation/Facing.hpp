#pragma once
// What the scene utilities share when they turn an object to look at something and step
// through a list by index.

#include <optional>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Transform.hpp"

namespace outpost::lab::navigation {

// The rotation that looks from one point at another, or nothing when they are too close to
// give a direction: an object asked to face its own position keeps the rotation it had,
// instead of snapping to the world's axes or reading a NaN.
inline std::optional<engine::Quat> facing(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 direction = (to - from).normalized();
    if (direction == engine::Vec3::zero()) return std::nullopt;
    return engine::Quat::lookRotation(direction);
}

// Turns the object to look at the point, unless the point is where the object is.
inline void turnToFace(engine::Transform& object, engine::Vec3 point) {
    if (const auto look = facing(object.position(), point)) object.setRotation(*look);
}

// index taken into 0..count-1 by whole turns (count > 0), so an index set beyond a list, or
// left there when the list shrank, still names one of its elements.
constexpr int wrapIndex(int index, int count) { return ((index % count) + count) % count; }

}  // namespace outpost::lab::navigation
