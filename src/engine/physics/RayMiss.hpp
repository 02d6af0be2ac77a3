#pragma once
// A cheap test that a ray cannot touch a collision object's sphere, capsule or box. Bullet's
// convex cast, which the ray casts use for its accuracy on round shapes, steps a long ray
// that passes near a shape through many iterations and costs microseconds for a miss; the
// test answers that there is no hit only where the shape, grown by far more than the cast's
// tolerance and rounding, stays clear of the ray, so a skipped cast could not have hit.

class btCollisionObject;
class btVector3;

namespace outpost::engine {

// True when the segment from..to certainly misses the object's shape; false when it may hit
// it, and for every other kind of shape.
[[nodiscard]] bool rayMissesSurely(const btCollisionObject& object, const btVector3& from, const btVector3& to);

}  // namespace outpost::engine
