// Which pairs may meet (ignored pairs, a body's riders) and the contacts and triggers reported after a step.
#include <algorithm>
#include <cstddef>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::engine {

namespace {

// A new pair counts as touching once it overlaps; it stays so while Bullet keeps any contact
// point, so a resting pair does not flicker in and out.
constexpr float kTouchDistance = 0.0f;

}  // namespace

// ---- ignored pairs ----

btCollisionObject* Physics::Impl::objectOf(const Collider& collider) {
    // Solid parts of one body resolve to the body's object and so share a single pointer. A
    // collider that is unplaced or dormant gives null, and rebuildFilter leaves its pairs out.
    const ColliderRecord* rec = collider.record_;
    if (!rec || !rec->placed || rec->dormant) return nullptr;
    // Its own object comes first, so a trigger riding a body is filtered apart from that body's
    // solid shape.
    if (rec->object) return rec->object.get();
    return rec->body ? rec->body->body.get() : nullptr;
}

// Translates the ignore list, kept per collider, into pairs of Bullet objects, the form that the
// dispatcher's needsCollision looks up. Since the pairs are raw object pointers, the list is built
// from scratch each time and not patched.
void Physics::Impl::rebuildFilter() {
    filterDirty = false;
    auto& ignored = dispatcher.ignored;
    ignored.clear();
    for (const auto& [a, b] : ignoredColliders) {
        const btCollisionObject* oa = objectOf(*a);
        const btCollisionObject* ob = objectOf(*b);
        // Two solid parts of one body give the same object, which makes no pair to filter.
        if (oa && ob && oa != ob) ignored.push_back(ordered(oa, ob));
    }
    addRiderPairs(ignored);
    // needsCollision searches this list by bisection, so it must be sorted. Duplicates are
    // expected: a body with three triggers adds three body pairs and six trigger pairs, each of
    // the latter seen from both sides, and six distinct pairs remain.
    std::sort(ignored.begin(), ignored.end());
    ignored.erase(std::unique(ignored.begin(), ignored.end()), ignored.end());
    // Must come last, as it walks the finished dispatcher list.
    cleanIgnoredPairs();
}

void Physics::Impl::addRiderPairs(std::vector<ObjectPair>& ignored) const {
    // A body's triggers ride with it and must not report the body itself or each other.
    for (const auto& rec : colliders) {
        // Having both an object and a body singles out a riding trigger: a static collider has no
        // body, and a solid part has no object of its own.
        if (!rec->object || !rec->body) continue;
        ignored.push_back(ordered<btCollisionObject>(rec->object.get(), rec->body->body.get()));
        for (const auto& other : colliders) {
            if (other != rec && other->object && other->body == rec->body) {
                ignored.push_back(ordered<btCollisionObject>(rec->object.get(), other->object.get()));
            }
        }
    }
}

void Physics::Impl::cleanIgnoredPairs() {
    // Pairs already in contact would keep their stale contact points.
    btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
    for (const auto& [a, b] : dispatcher.ignored) {
        // Bullet's pair lookup takes mutable proxies but does not change them.
        auto* pa = const_cast<btBroadphaseProxy*>(a->getBroadphaseHandle());
        auto* pb = const_cast<btBroadphaseProxy*>(b->getBroadphaseHandle());
        // An object outside the world has no broadphase proxy, hence no cached pair to clean.
        if (!pa || !pb) continue;
        if (btBroadphasePair* pair = cache->findPair(pa, pb)) {
            cache->cleanOverlappingPair(*pair, &dispatcher);
        }
    }
}

// ---- contacts ----

Collider* Physics::Impl::colliderOf(const btCollisionObject* object, int child) {
    // The user index says which record type the user pointer holds, so it must be checked before
    // either cast.
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<ColliderRecord*>(object->getUserPointer())->owner;
    }
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    // Without the compound, the body uses the shape of its one collider directly, and the child
    // index carries no meaning.
    if (body->body->getCollisionShape() != body->compound.get()) return body->parts.front()->owner;
    // Compound children follow the order of parts, so the child index picks the part. An index of
    // -1 or one past the end gives null, which callers treat as no collider.
    if (child < 0 || child >= static_cast<int>(body->parts.size())) return nullptr;
    return body->parts[static_cast<std::size_t>(child)]->owner;
}

Collider* Physics::Impl::wholeColliderOf(const btCollisionObject* object) {
    const bool compoundBody =
        object->getUserIndex() != kColliderObject &&
        object->getCollisionShape() == static_cast<const BodyRecord*>(object->getUserPointer())->compound.get();
    return compoundBody ? nullptr : colliderOf(object, -1);
}

Rigidbody* Physics::Impl::bodyOf(const Collider& collider) {
    const ColliderRecord* rec = collider.record_;
    return rec && rec->body ? rec->body->owner : nullptr;
}

Vec3 Physics::Impl::velocityOf(const Collider& collider) {
    const ColliderRecord* rec = collider.record_;
    if (!rec || !rec->body) return {};
    const BodyRecord& body = *rec->body;
    // After the step a dynamic body's velocity already includes the contact's response, so the
    // speed saved before the step is used to describe the impact. A collider without a body counts
    // as standing still.
    return body.kinematic ? fromBt(body.body->getLinearVelocity()) : body.stepStartVelocity;
}

void Physics::Impl::gatherTouches() {
    touches.clear();
    touchPoints.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        addTouches(*dispatcher.getManifoldByIndexInternal(i));
    }
    markNewTouches();
}

// Folds the manifold's points into one touch per collider pair. Points whose sides cannot be
// resolved, or resolve to the same collider, are dropped.
void Physics::Impl::addTouches(const btPersistentManifold& m) {
    // A manifold may carry points of several child pairs of compound bodies.
    const auto first = static_cast<std::ptrdiff_t>(touches.size());
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        Collider* a = colliderOf(m.getBody0(), p.m_index0);
        Collider* b = colliderOf(m.getBody1(), p.m_index1);
        if (!a || !b || a == b) continue;
        const ColliderPair key = ordered<Collider>(a, b);
        auto it = std::find_if(touches.begin() + first, touches.end(),
                               [&](const Touch& t) { return ordered<Collider>(t.a, t.b) == key; });
        if (it == touches.end()) {
            touches.push_back({a, b, p.getDistance(), false});
            it = touches.end() - 1;
        }
        // The deepest point decides: distances of 0.02 and -0.01 leave -0.01, which counts as
        // overlapping.
        it->closest = std::min(it->closest, p.getDistance());
        const Vec3 normal = fromBt(p.m_normalWorldOnB);
        const Vec3 point = (fromBt(p.getPositionWorldOnA()) + fromBt(p.getPositionWorldOnB())) * 0.5f;
        // Stored by index because touches may reallocate as it grows. Bullet's normal points from
        // its second body toward its first, so it is flipped when the touch lists the sides the
        // other way round.
        touchPoints.push_back({static_cast<std::size_t>(it - touches.begin()), {point, it->a == a ? normal : -normal}});
    }
}

// Compares this step with the last. A pair first seen at 0.01 is not yet touching; at -0.002 it
// becomes new; back at 0.01 it stays touching but is no longer new. Once it has no contact points
// it drops out, and the next overlap is new again.
void Physics::Impl::markNewTouches() {
    nextTouching.clear();
    for (Touch& t : touches) {
        const ColliderPair key = ordered<Collider>(t.a, t.b);
        const bool was = std::binary_search(touching.begin(), touching.end(), key);
        if (was || t.closest <= kTouchDistance) {
            nextTouching.push_back(key);
            t.isNew = !was;
        }
    }
    // The next step's binary search needs this order. Touches are merged only within a manifold,
    // so a pair may occur twice here.
    std::sort(nextTouching.begin(), nextTouching.end());
    nextTouching.erase(std::unique(nextTouching.begin(), nextTouching.end()), nextTouching.end());
    touching.swap(nextTouching);
}

Collision Physics::Impl::describe(const Touch& touch, std::size_t index, bool forA) const {
    const Collider& self = forA ? *touch.a : *touch.b;
    Collider& other = forA ? *touch.b : *touch.a;
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = bodyOf(other);
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    // Seen from self: moving at 3 m/s along x into a static wall gives -3 along x.
    collision.relativeVelocity = velocityOf(other) - velocityOf(self);
    for (const TouchPoint& p : touchPoints) {
        if (p.touch != index) continue;
        // Stored normals point toward a, so negating them for b gives each side a normal pointing
        // toward itself.
        collision.contacts.push_back({p.contact.point, forA ? p.contact.normal : -p.contact.normal});
    }
    return collision;
}

namespace {

// Every component on the collider's object, and on its body's object when that differs.
template <class F>
void notify(Collider& collider, Rigidbody* body, F&& call) {
    // The count is taken up front, so components that a callback adds are not called in this
    // round.
    auto each = [&](GameObject& object) {
        const auto& list = object.components();
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i)
            call(*list[i]);
    };
    each(collider.gameObject());
    if (body && &body->gameObject() != &collider.gameObject()) each(body->gameObject());
}

}  // namespace

void Physics::Impl::deliverTouches() {
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& t = touches[i];
        // An earlier contact's callback may have switched a side off; once begun, both sides
        // of a contact hear of it.
        if (!t.isNew || !t.a->isActiveAndEnabled() || !t.b->isActiveAndEnabled()) continue;
        if (t.a->isTrigger || t.b->isTrigger) {
            notify(*t.a, bodyOf(*t.a), [&](Component& c) { c.onTriggerEnter(*t.b); });
            notify(*t.b, bodyOf(*t.b), [&](Component& c) { c.onTriggerEnter(*t.a); });
        } else {
            // Both reports are built before the first callback, so what a's components do cannot
            // alter what b's are told.
            const Collision forA = describe(t, i, true);
            const Collision forB = describe(t, i, false);
            notify(*t.a, bodyOf(*t.a), [&](Component& c) { c.onCollisionEnter(forA); });
            notify(*t.b, bodyOf(*t.b), [&](Component& c) { c.onCollisionEnter(forB); });
        }
    }
}

std::vector<const Collider*> Physics::touching(const Collider& collider) const {
    std::vector<const Collider*> others;
    // Each pair is stored once, in pointer order, so the collider may be on either side.
    for (const auto& [a, b] : impl_->touching) {
        if (a == &collider) others.push_back(b);
        if (b == &collider) others.push_back(a);
    }
    return others;
}

// Erasing keeps the remaining pairs sorted, as markNewTouches requires. A forgotten pair that
// overlaps in a later step is reported as new.
void Physics::Impl::forgetTouches(const Collider* collider) {
    std::erase_if(touching, [&](const ColliderPair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace outpost::engine
