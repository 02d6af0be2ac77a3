/*
 * Steps, projects and shortens vectors, comparing squared lengths first so that a square root is
 * taken only where a result needs it.
 */
#include "engine/core/Vec3.hpp"

#include <cmath>

namespace outpost::engine {

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    Vec3 diff = target - current;
    float sqr = diff.sqrMagnitude();
    // Equal points return here, before the division by dist. Squaring would hide a negative step's
    // sign, so the sign is tested first; a negative step moves away from target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sqr);
    return current + diff / dist * maxDistanceDelta;
}

Vec3 Vec3::project(Vec3 v, Vec3 onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < Mathf::kEpsilon) return zero();
    return onNormal * (dot(v, onNormal) / sqr);
}

Vec3 Vec3::projectOnPlane(Vec3 v, Vec3 planeNormal) {
    float sqr = planeNormal.sqrMagnitude();
    if (sqr < Mathf::kEpsilon) return v;
    return v - planeNormal * (dot(v, planeNormal) / sqr);
}

Vec3 Vec3::clampMagnitude(Vec3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
        float m = std::sqrt(sqr);
        return v * (maxLength / m);
    }
    return v;
}

}  // namespace outpost::engine
