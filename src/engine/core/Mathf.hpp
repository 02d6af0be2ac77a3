#pragma once
// Scalar helpers in the style of common game engines, all on 32-bit floats.

#include <cmath>

namespace outpost::engine::Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Smallest positive normal float, as game engines define their epsilon.
inline constexpr float kEpsilon = 1.17549435e-38f;

inline constexpr float abs(float f) { return f < 0.0f ? -f : f; }
inline constexpr float min(float a, float b) { return a < b ? a : b; }
inline constexpr float max(float a, float b) { return a > b ? a : b; }

inline constexpr float clamp(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
inline constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

// Where v lies between a and b, clamped to [0,1]; 0 when a == b.
inline constexpr float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

// 1 for f >= 0, else -1.
inline constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline constexpr float moveTowards(float current, float target, float maxDelta) {
    if (abs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// True when a and b differ by less than a relative millionth (or a tiny absolute floor).
inline constexpr bool approximately(float a, float b) {
    return abs(b - a) < max(1e-6f * max(abs(a), abs(b)), kEpsilon * 8.0f);
}

// Wraps t into [0, length].
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Shortest signed difference from current to target in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace outpost::engine::Mathf
