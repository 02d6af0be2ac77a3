#pragma once
// Three-component float vector. y is up, the horizontal plane is x-z, forward is +z and
// right is +x.

#include <cmath>

#include "engine/core/Mathf.hpp"

namespace outpost::engine {

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vec3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vec3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vec3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 left() { return {-1.0f, 0.0f, 0.0f}; }

    // 0, 1, 2 select x, y, z (any other index selects z).
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; the zero vector when magnitude < 1e-5. Always inline,
    // as operator*(Quat, Vec3).
    [[nodiscard, gnu::always_inline]] Vec3 normalized() const {
        float m = magnitude();
        if (m > 1e-5f) return {x / m, y / m, z / m};
        return zero();
    }

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    static float distance(Vec3 a, Vec3 b);  // inline, after the operators it uses
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
    // Unsigned angle in degrees (0..180); 0 when either vector is about zero.
    static float angle(Vec3 a, Vec3 b);  // inline, after the operators it uses
    // Projection of v onto the line of onNormal; zero when onNormal is about zero.
    static Vec3 project(Vec3 v, Vec3 onNormal);
    // v minus its component along planeNormal.
    static Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal);
    // v shortened to at most maxLength.
    static Vec3 clampMagnitude(Vec3 v, float maxLength);
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator+(Vec3 a) { return a; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }

inline float Vec3::distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }

inline float Vec3::angle(Vec3 a, Vec3 b) {
    const float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    const float c = Mathf::clamp(dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::kRad2Deg;
}

}  // namespace outpost::engine
