#pragma once
// Physics::Impl, which owns the Bullet world, and its records of bodies and colliders; physics sources only.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Transform.hpp"

namespace outpost::engine {

// Tells a body's Bullet object from a collider's own one.
inline constexpr int kBodyObject = 1;
inline constexpr int kColliderObject = 2;

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

// Everything a built shape depends on; a change means rebuilding it.
struct ShapeKey {
    Collider::ShapeSize size;
    Vec3 center;  // offset in the object's frame, unscaled
    Vec3 scale;   // the object's world scale
    bool trigger = false;
    // For a collider below its body's object: moves of the objects in between.
    std::uint64_t relativeVersion = 0;
    bool operator==(const ShapeKey&) const = default;
};

using ObjectPair = std::pair<const btCollisionObject*, const btCollisionObject*>;
using ColliderPair = std::pair<const Collider*, const Collider*>;

template <class T>
std::pair<const T*, const T*> ordered(const T* a, const T* b) {
    return std::less<const T*>()(a, b) ? std::pair{a, b} : std::pair{b, a};
}

// Keeps pairs that game code told to ignore out of the narrow phase; Bullet's own per-object
// lists would dangle when objects are rebuilt.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) &&
               (ignored.empty() || !std::binary_search(ignored.begin(), ignored.end(), ordered(a, b)));
    }

    std::vector<ObjectPair> ignored;  // sorted
};

// Bullet pre-allocates room for thousands of contacts per world and falls back to the heap
// when that runs out; laboratory runs hold many small worlds at once.
inline btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// A body that Bullet need not derive kinematic velocities for again while it rests: the same
// pose and step give the same bits, so when those are still in place deriving them would
// change nothing.
class SteppedBody final : public btRigidBody {
public:
    using btRigidBody::btRigidBody;

    void saveKinematicStateOnChange(btScalar timeStep);

private:
    bool resting_ = false;
    btTransform restPose_;
    btScalar restStep_ = 0;
    btVector3 restLinear_;
    btVector3 restAngular_;
};

// Bullet's step without the work this layer does not use: damping (drag is applied after the
// step), gravity (applied as a force per body), continuous collision and motion states.
class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar /*timeStep*/) override {}
    void createPredictiveContacts(btScalar /*timeStep*/) override {}
    void applyGravity() override {}
    void synchronizeMotionStates() override {}
    // Bullet's own loop, over bodies that are all SteppedBody, and over the moving bodies only:
    // Bullet walks every object in case a body turned kinematic after it was added, but bodies
    // here change kind only while out of the world.
    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
                static_cast<SteppedBody*>(body)->saveKinematicStateOnChange(timeStep);
            }
        }
    }
};

struct Physics::BodyRecord {
    Rigidbody* owner = nullptr;
    // The colliders' shapes, in the order of parts. Bullet collides a body of one centred
    // collider with that collider's shape directly, which is cheaper.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<SteppedBody> body;
    std::vector<ColliderRecord*> parts;
    // The centre-of-mass frame in the object's frame.
    btTransform principal = btTransform::getIdentity();
    btTransform principalInverse = btTransform::getIdentity();
    bool principalIsIdentity = true;
    bool kinematic = false;
    bool shapeDirty = true;
    std::uint64_t syncedVersion = 0;  // the transform's version that Bullet's pose matches
    Vec3 stepStartVelocity;           // m/s, world frame, before the step
};

struct Physics::ColliderRecord {
    Collider* owner = nullptr;
    BodyRecord* body = nullptr;  // the body it moves with, while that body is simulated
    bool dormant = false;        // its body is out of the simulation, so it is too
    bool placed = false;
    ShapeKey built;
    // The transform's version when built was last found current: until it moves on, the
    // scale cannot have changed.
    std::uint64_t builtVersion = UINT64_MAX;
    std::unique_ptr<btCollisionShape> shape;
    // Its own Bullet object, for static colliders and for triggers.
    std::unique_ptr<btCollisionObject> object;
    std::uint64_t syncedVersion = 0;  // the transform's version that Bullet's pose matches

    [[nodiscard]] bool isPart() const { return body && !built.trigger; }
};

struct Physics::Impl {
    struct Touch {
        Collider* a;
        Collider* b;
        float closest;  // m; negative while the shapes overlap
        bool isNew;
    };
    struct TouchPoint {
        std::size_t touch;     // index into touches
        ContactPoint contact;  // normal toward the touch's collider a
    };
    class RayCollector;

    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void refresh();
    void prepareStep();
    void resolveAttachments();
    void createBody(BodyRecord& rec);
    void dropBody(BodyRecord& rec);
    void place(ColliderRecord& rec);
    void unplace(ColliderRecord& rec);
    void checkShapes();
    void rebuildOwnShape(ColliderRecord& rec, const ShapeKey& key);
    void rebuildDirtyBodies();
    void rebuildBody(BodyRecord& rec);
    void updateMass(BodyRecord& rec, const btAlignedObjectArray<btScalar>& volumes);
    void rebuildFilter();
    void addRiderPairs(std::vector<ObjectPair>& ignored) const;
    void cleanIgnoredPairs();
    void pushObjects();
    void pushBodies(Vec3 gravity);
    void pullBodies(float dt);
    void gatherTouches();
    void addTouches(const btPersistentManifold& manifold);
    void markNewTouches();
    void deliverTouches();
    void forgetTouches(const Collider* collider);
    [[nodiscard]] Collision describe(const Touch& touch, std::size_t index, bool forA) const;

    [[nodiscard]] static ShapeKey currentKey(const ColliderRecord& rec);
    [[nodiscard]] static std::uint64_t relativeVersion(const ColliderRecord& rec, std::uint64_t version);
    [[nodiscard]] static bool unchanged(const ColliderRecord& rec, std::uint64_t version);
    [[nodiscard]] static btTransform shapePose(const ColliderRecord& rec);
    [[nodiscard]] static btTransform partPose(const ColliderRecord& part, const BodyRecord& body);
    [[nodiscard]] static Collider* colliderOf(const btCollisionObject* object, int child);
    // The collider of every part of the object, or null when that depends on the child.
    [[nodiscard]] static Collider* wholeColliderOf(const btCollisionObject* object);
    [[nodiscard]] static Rigidbody* bodyOf(const Collider& collider);
    [[nodiscard]] static Vec3 velocityOf(const Collider& collider);
    [[nodiscard]] static btCollisionObject* objectOf(const Collider& collider);

    btDefaultCollisionConfiguration configuration{smallPools()};
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<ColliderPair> ignoredColliders;  // sorted
    bool filterDirty = false;

    std::vector<Touch> touches;
    std::vector<TouchPoint> touchPoints;
    std::vector<ColliderPair> touching;  // sorted; the pairs in contact after the last step
    std::vector<ColliderPair> nextTouching;
};

}  // namespace outpost::engine
