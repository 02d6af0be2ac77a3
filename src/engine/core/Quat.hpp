#pragma once
// Rotation quaternion (Hamilton convention: q * v rotates v, (a * b) * v == a * (b * v)).
// With y up, a positive turn about +y turns +z toward +x, and a positive turn about +x
// tilts +z toward -y (nose down). Euler angles are degrees, applied z first, then x,
// then y (q = qy * qx * qz).

#include <cmath>

#include "engine/core/Vec3.hpp"

namespace outpost::engine {

struct Quat {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    static constexpr Quat identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Rotation by degrees about axis (normalised here; a zero axis gives identity). Always
    // inline, so that a turn by a constant angle costs no sine or cosine at run time, and the
    // axis, worked out just before, is not passed through memory (see operator*(Quat, Vec3)).
    [[gnu::always_inline]] static Quat angleAxis(float degrees, Vec3 axis) {
        const Vec3 n = axis.normalized();
        if (n == Vec3::zero()) return identity();
        const float half = degrees * Mathf::kDeg2Rad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 degrees);
    // Euler angles in degrees, each in [0, 360), such that euler(eulerAngles()) == *this.
    [[nodiscard]] Vec3 eulerAngles() const;
    // Rotation whose +z is forward and whose +y is as close to up as possible;
    // identity when forward is zero.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // Shortest rotation taking the direction of from to the direction of to.
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees (0..180) between the two rotations.
    static float angle(Quat a, Quat b);
    // Spherical interpolation along the shorter arc; t clamped to [0,1].
    static Quat slerp(Quat a, Quat b, float t);
    static Quat slerpUnclamped(Quat a, Quat b, float t);
    // Rotates from toward to by at most maxDegreesDelta, never past it.
    static Quat rotateTowards(Quat from, Quat to, float maxDegreesDelta);

    [[nodiscard]] constexpr Quat inverse() const {
        const float n2 = dot(*this, *this);
        if (n2 == 0.0f) return identity();
        if (n2 == 1.0f) return {-x, -y, -z, w};
        return {-x / n2, -y / n2, -z / n2, w / n2};
    }
    [[nodiscard]] Quat normalized() const;
};

constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q is assumed to be unit length). Always inline: the flight model turns
// dozens of vectors per drone and physics step, and GCC hands a Vec3 back from a call through
// two 4-byte stores read as one 8-byte load, which the processor cannot forward.
[[gnu::always_inline]] constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = 2.0f * Vec3::cross(u, v);
    return v + q.w * t + Vec3::cross(u, t);
}

constexpr bool operator==(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Quat a, Quat b) { return !(a == b); }

}  // namespace outpost::engine
