// Ray casts against the colliders, nearest hit or all hits along the ray.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/RayMiss.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::engine {

// ---- ray casts ----

class Physics::Impl::RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    // The direction must have unit length, because hit distances and points are worked out from it
    // and the length. A null list means that only the nearest hit is kept.
    RayCollector(Vec3 origin, Vec3 direction, float length, int layerMask, bool hitTriggers,
                 std::vector<RaycastHit>* all)
        : from_(toBt(origin)),
          to_(toBt(origin + direction * length)),
          origin_(origin),
          direction_(direction),
          length_(length),
          layerMask_(layerMask),
          hitTriggers_(hitTriggers),
          all_(all) {
        // Bullet's default convex cast is off by up to a millimetre on round shapes.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // An object whose every hit would be refused, or that the ray surely misses, is left out
    // before Bullet's costly convex cast; on a compound body, layers and triggers are per child,
    // so filtering there waits for the hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* whole = wholeColliderOf(&object);
        return (!whole || accepts(*whole)) && !rayMissesSurely(object, from_, to_);
    }

    void cast(const btCollisionWorld& world) { world.rayTest(from_, to_, *this); }

    // Bullet clips the rest of the ray at m_closestHitFraction. A refused hit leaves it alone, so
    // the ray passes through to what lies behind; when gathering all hits it is not lowered
    // either, so farther ones still arrive.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index as the triangle index. Without
        // shape info, -1 suits colliderOf for objects of a single collider.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = colliderOf(result.m_collisionObject, child);
        if (!collider || !accepts(*collider)) return m_closestHitFraction;
        // A local normal is turned by the object's rotation only, since a direction has no
        // position.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A fraction of 0.25 on a 20 m ray is a distance of 5 m.
        const float distance = result.m_hitFraction * length_;
        const RaycastHit hit{origin_ + direction_ * distance, fromBt(normal).normalized(), distance, collider};
        m_collisionObject = result.m_collisionObject;
        if (all_) {
            all_->push_back(hit);
        } else if (!nearest || distance < nearest->distance) {
            nearest = hit;
            m_closestHitFraction = result.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    std::optional<RaycastHit> nearest;

private:
    [[nodiscard]] bool accepts(const Collider& collider) const {
        const int layer = collider.gameObject().layer;
        // The range check precedes the shift, which is undefined for a negative or too large
        // count. Layer 3 passes a mask with bit 3 set, such as 8.
        const bool onMask = layer >= 0 && layer < kLayerCount && ((layerMask_ >> layer) & 1) != 0;
        return onMask && (hitTriggers_ || !collider.isTrigger);
    }

    btVector3 from_;
    btVector3 to_;
    Vec3 origin_;
    Vec3 direction_;
    float length_;
    int layerMask_;
    bool hitTriggers_;
    std::vector<RaycastHit>* all_;
};

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) const {
    const Vec3 unit = direction.normalized();
    // Capping the length keeps the ray's end finite when the caller passes infinity.
    const float length = std::min(maxDistance, kUnboundedRayLength);
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones.
    if (unit == Vec3::zero() || !(length > 0.0f)) {
        return std::nullopt;
    }
    // Must precede the cast, which reads the Bullet world directly.
    refreshStructure();
    Impl::RayCollector collector(origin, unit, length, layerMask, queriesHitTriggers, nullptr);
    collector.cast(impl_->world);
    return collector.nearest;
}

std::vector<RaycastHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) const {
    std::vector<RaycastHit> hits;
    const Vec3 unit = direction.normalized();
    const float length = std::min(maxDistance, kUnboundedRayLength);
    if (unit == Vec3::zero() || !(length > 0.0f)) {
        return hits;
    }
    refreshStructure();
    Impl::RayCollector collector(origin, unit, length, layerMask, queriesHitTriggers, &hits);
    collector.cast(impl_->world);
    // Bullet reports hits in the order it visits objects, not by distance. The stable sort keeps
    // that order among hits at equal distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace outpost::engine
