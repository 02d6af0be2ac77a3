#pragma once
// What the scene utilities share when they turn an object to look at something and step
// through a list by index.

#include <optional>

#include "platform/core/Quat.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Transform.hpp"

namespace outpost::navigation {

// The rotation that looks from one point at another, or nothing when they are too close to
// give a direction: an object asked to face its own position keeps the rotation it had,
// instead of snapping to the world's axes or reading a NaN.
inline std::optional<platform::Quat> facing(platform::Vec3 from, platform::Vec3 to) {
    const platform::Vec3 direction = (to - from).normalized();
    if (direction == platform::Vec3::zero()) return std::nullopt;
    return platform::Quat::lookRotation(direction);
}

// Turns the object to look at the point, unless the point is where the object is.
inline void turnToFace(platform::Transform& object, platform::Vec3 point) {
    if (const auto look = facing(object.position(), point)) object.setRotation(*look);
}

// index taken into 0..count-1 by whole turns (count > 0), so an index set beyond a list, or
// left there when the list shrank, still names one of its elements.
constexpr int wrapIndex(int index, int count) { return ((index % count) + count) % count; }

}  // namespace outpost::navigation
