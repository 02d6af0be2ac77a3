/*
 * Builds, splits and blends rotations. The functions lean on one another: euler chains three axis
 * turns, lookRotation hands an orthonormal basis to fromBasis, and rotateTowards measures an angle
 * and passes a fraction of it to slerpUnclamped. Results made from a basis, a cross product or a
 * blend are normalised before they are returned, so rounding does not build up in their length.
 */
#include "engine/core/Quat.hpp"

#include <cmath>

namespace outpost::engine {

namespace {

// Wraps degrees into [0, 360).
float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its argument, so -90 needs a full turn added to become 270.
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -1e-8 plus 360 rounds to 360 itself, which lies outside the range.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

// Rotation matrix with columns r, u, f (a proper orthonormal basis) to a quaternion.
Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // m[row][col]: column 0 = r, column 1 = u, column 2 = f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component that is sure to be large, since s is four times it
    // and divides the rest. A positive trace means w is above one half; otherwise the largest
    // diagonal entry marks the largest of x, y and z.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (m21 - m12) / s;
        q.y = (m02 - m20) / s;
        q.z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q.w = (m21 - m12) / s;
        q.x = 0.25f * s;
        q.y = (m01 + m10) / s;
        q.z = (m02 + m20) / s;
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q.w = (m02 - m20) / s;
        q.x = (m01 + m10) / s;
        q.y = 0.25f * s;
        q.z = (m12 + m21) / s;
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q.w = (m10 - m01) / s;
        q.x = (m02 + m20) / s;
        q.y = (m12 + m21) / s;
        q.z = 0.25f * s;
    }
    return q.normalized();
}

}  // namespace

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::euler(Vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }

Vec3 Quat::eulerAngles() const {
    // R = Ry * Rx * Rz; R12 = -sin(x), R02 / R22 give y, R10 / R11 give z.
    Quat q = normalized();
    float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = Mathf::clamp(-r12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (Mathf::abs(sx) < 0.999999f) {
        ex = std::asin(sx);
        float r02 = 2.0f * (q.x * q.z + q.w * q.y);
        float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float r10 = 2.0f * (q.x * q.y + q.w * q.z);
        float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: x is +-90 degrees; fold the whole turn into y and set z to 0.
        ex = sx > 0.0f ? Mathf::kPi * 0.5f : -Mathf::kPi * 0.5f;
        // With z taken as 0, the first column of the matrix is (cos y, 0, -sin y), which gives y
        // directly.
        float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    }
    return {wrapDegrees(ex * Mathf::kRad2Deg), wrapDegrees(ey * Mathf::kRad2Deg), wrapDegrees(ez * Mathf::kRad2Deg)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f == Vec3::zero()) return identity();
    Vec3 r = Vec3::cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // up is parallel to forward (or zero): any up will do.
        return fromToRotation(Vec3::forward(), f);
    }
    // up need not be perpendicular to forward, so r can be shorter than 1. Once it is unit length,
    // u is too, as f and r are perpendicular.
    r = r.normalized();
    Vec3 u = Vec3::cross(f, r);
    return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized();
    Vec3 b = to.normalized();
    if (a == Vec3::zero() || b == Vec3::zero()) return identity();
    float d = Vec3::dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // For opposite directions the cross product vanishes, and any axis perpendicular to a will
        // do. The second choice serves when a itself lies along right.
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    // The cross product has length sin θ and w is 1 + cos θ, which is the half-angle quaternion
    // scaled by 2 cos(θ/2). Normalising removes the scale without any trigonometry: at 90 degrees
    // both parts are 1 and become 0.707.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quat::angle(Quat a, Quat b) {
    Quat r = a.inverse() * b;
    float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // q and -q are the same rotation, so the absolute w folds the angle into 0..180. atan2 stays
    // accurate for small angles, where an arccosine near 1 does not.
    return 2.0f * std::atan2(v, Mathf::abs(r.w)) * Mathf::kRad2Deg;
}

Quat Quat::slerp(Quat a, Quat b, float t) { return slerpUnclamped(a, b, Mathf::clamp01(t)); }

Quat Quat::slerpUnclamped(Quat a, Quat b, float t) {
    float d = dot(a, b);
    if (d < 0.0f) {
        // Negating b leaves its rotation unchanged but puts it on the nearer side, so the blend
        // takes the short arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Nearly equal rotations would divide by a sine close to zero; linear weights are close enough
    // here, and the final normalisation restores the length.
    if (d > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(Mathf::min(d, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegreesDelta) {
    float a = angle(from, to);
    if (a == 0.0f) return to;
    if (maxDegreesDelta >= a) return to;
    // With 90 degrees between them and a limit of 30, t is one third.
    return slerpUnclamped(from, to, maxDegreesDelta / a);
}

Quat Quat::normalized() const {
    float n = std::sqrt(dot(*this, *this));
    if (n < 1e-6f) return identity();
    return {x / n, y / n, z / n, w / n};
}

}  // namespace outpost::engine
