// Ray casts against the colliders, nearest hit or all hits along the ray.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsImpl.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::platform {

// ---- ray casts ----

class Physics::Impl::RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    // The direction has to be a unit vector and length the full span given to rayTest, because hit
    // points and distances are rebuilt from those two. With a null all, only the nearest hit is
    // kept; otherwise accepted hits are appended to that vector, which the caller owns.
    RayCollector(Vec3 origin, Vec3 direction, float length, int layerMask, bool hitTriggers,
                 std::vector<RaycastHit>* all)
        : origin_(origin),
          direction_(direction),
          length_(length),
          layerMask_(layerMask),
          hitTriggers_(hitTriggers),
          all_(all) {
        // Bullet's default convex cast is off by up to a millimetre on round shapes.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Layers and triggers are per collider, so filtering waits for the hit.
    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet stores the child's index in m_triangleIndex; -1 tells
        // colliderOf that no child was reported.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = colliderOf(result.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray as long as it was, so a filtered-out
        // collider does not hide the ones behind it.
        if (!collider || !accepts(*collider)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 40 is a distance of
        // 10.
        const float distance = result.m_hitFraction * length_;
        const RaycastHit hit{origin_ + direction_ * distance, fromBt(normal).normalized(), distance, collider};
        m_collisionObject = result.m_collisionObject;
        if (all_) {
            // m_closestHitFraction stays as it is here, so Bullet does not shorten the ray and
            // farther colliders still get reported.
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
        // The range test comes first because shifting by a negative or too large count is
        // undefined. A mask of 5 (binary 101) accepts layers 0 and 2.
        const bool onMask = layer >= 0 && layer < kLayerCount && ((layerMask_ >> layer) & 1) != 0;
        return onMask && (hitTriggers_ || !collider.isTrigger);
    }

    Vec3 origin_;
    Vec3 direction_;
    float length_;
    int layerMask_;
    bool hitTriggers_;
    std::vector<RaycastHit>* all_;
};

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) const {
    const Vec3 unit = direction.normalized();
    const float length = std::min(maxDistance, kUnboundedRayLength);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (unit == Vec3::zero() || !(length > 0.0f)) {
        return std::nullopt;
    }
    refreshStructure();
    Impl::RayCollector collector(origin, unit, length, layerMask, queriesHitTriggers, nullptr);
    impl_->world.rayTest(toBt(origin), toBt(origin + unit * length), collector);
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
    impl_->world.rayTest(toBt(origin), toBt(origin + unit * length), collector);
    // Bullet reports hits in no distance order; the stable sort leaves equally distant hits as
    // they arrived.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace outpost::platform
