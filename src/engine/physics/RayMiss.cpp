#include "engine/physics/RayMiss.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace outpost::engine {

namespace {

// Worked in double, so the test's own rounding is far below the clearance it asks for.
struct Point {
    double x = 0, y = 0, z = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y, z + o.z}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y, z - o.z}; }
    Point operator*(double s) const { return {x * s, y * s, z * s}; }
    [[nodiscard]] double dot(Point o) const { return x * o.x + y * o.y + z * o.z; }
    [[nodiscard]] double largest() const { return std::max({std::abs(x), std::abs(y), std::abs(z)}); }
};

Point pointOf(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Point along(int axis, double length) {
    btVector3 direction(0, 0, 0);
    direction[axis] = 1;
    return pointOf(direction) * length;
}

// The cast stops at a distance of 0.001 and works in floats on coordinates of this size.
double clearanceAt(double coordinate) { return 0.01 + 1e-4 * coordinate; }

// The point in the frame of the object's pose.
Point toLocal(const btTransform& pose, Point p) {
    const Point offset = p - pointOf(pose.getOrigin());
    const btMatrix3x3& basis = pose.getBasis();
    return {offset.dot(pointOf(basis.getColumn(0))), offset.dot(pointOf(basis.getColumn(1))),
            offset.dot(pointOf(basis.getColumn(2)))};
}

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// The squared distance between segments p1..q1 and p2..q2 (either may be a point).
double segmentDistanceSquared(Point p1, Point q1, Point p2, Point q2) {
    const Point d1 = q1 - p1;
    const Point d2 = q2 - p2;
    const Point r = p1 - p2;
    const double a = d1.dot(d1);
    const double e = d2.dot(d2);
    const double f = d2.dot(r);
    double s = 0.0;
    double t = 0.0;
    if (a == 0.0) {
        t = e == 0.0 ? 0.0 : clamp01(f / e);
    } else if (e == 0.0) {
        s = clamp01(-d1.dot(r) / a);
    } else {
        const double b = d1.dot(d2);
        const double c = d1.dot(r);
        const double denominator = a * e - b * b;
        s = denominator > 0.0 ? clamp01((b * f - c * e) / denominator) : 0.0;
        t = (b * s + f) / e;
        if (t < 0.0) {
            t = 0.0;
            s = clamp01(-c / a);
        } else if (t > 1.0) {
            t = 1.0;
            s = clamp01((b - c) / a);
        }
    }
    const Point gap = (p1 + d1 * s) - (p2 + d2 * t);
    return gap.dot(gap);
}

// A shape that is a core segment (a point for a sphere) grown by a radius.
bool missesRounded(Point from, Point to, Point coreA, Point coreB, double radius, double clearance) {
    const double reach = radius + clearance;
    return segmentDistanceSquared(from, to, coreA, coreB) > reach * reach;
}

// Whether the segment stays outside the box of these half extents, grown by the clearance.
bool missesBox(Point from, Point to, Point half, double clearance) {
    double enter = 0.0;
    double leave = 1.0;
    const double start[3] = {from.x, from.y, from.z};
    const double end[3] = {to.x, to.y, to.z};
    const double extent[3] = {half.x + clearance, half.y + clearance, half.z + clearance};
    for (int axis = 0; axis < 3; ++axis) {
        const double delta = end[axis] - start[axis];
        if (delta == 0.0) {
            if (std::abs(start[axis]) > extent[axis]) return true;
            continue;
        }
        double near = (-extent[axis] - start[axis]) / delta;
        double far = (extent[axis] - start[axis]) / delta;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return true;
    }
    return false;
}

}  // namespace

bool rayMissesSurely(const btCollisionObject& object, const btVector3& from, const btVector3& to) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    const Point start = toLocal(pose, pointOf(from));
    const Point end = toLocal(pose, pointOf(to));
    const double clearance =
        clearanceAt(std::max({pointOf(from).largest(), pointOf(to).largest(), pointOf(pose.getOrigin()).largest()}));
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return missesRounded(start, end, {}, {}, static_cast<const btSphereShape&>(shape).getRadius(), clearance);
        case CAPSULE_SHAPE_PROXYTYPE: {
            // Bullet's convex cast grows a capsule's core segment by its radius.
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const Point axis = along(capsule.getUpAxis(), capsule.getHalfHeight());
            return missesRounded(start, end, axis * -1.0, axis, capsule.getRadius(), clearance);
        }
        case BOX_SHAPE_PROXYTYPE:
            return missesBox(start, end, pointOf(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()),
                             clearance);
        default:
            return false;
    }
}

}  // namespace outpost::engine
