/*
 * Keeps a Bullet world in step with the scene's bodies and colliders and turns its contacts into
 * component callbacks. Components only register records; Bullet objects are built later, when a
 * step or a ray cast brings the structure up to date. A step then polls for changed shapes, pushes
 * poses and forces into Bullet, runs it, pulls poses and velocities back, and delivers new touches
 * last. Solid colliders on a body lend it their shapes, while static colliders and triggers have
 * Bullet objects of their own. Dirty flags and transform versions decide what is rebuilt or
 * copied.
 */
#include "platform/physics/Physics.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::platform {

namespace {

// Which kinds of Bullet object may touch: a bit per kind, and the kinds each one meets.
// Static and kinematic things never meet each other, except through triggers.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kStaticTriggerGroup = 8;
constexpr int kMovingTriggerGroup = 16;
constexpr int kAllGroups = 31;
// Bullet pairs two objects only if each one's mask holds the other's group, so a change on one
// side needs its match on the other. Static (2) against the kinematic mask 1 + 8 + 16 = 25 gives
// 0, so they never pair; a static trigger (8) is in 25, and kinematic (4) is in the trigger's mask
// 21, so those do.
constexpr int kStaticMask = kDynamicGroup | kMovingTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kStaticTriggerGroup | kMovingTriggerGroup;
constexpr int kStaticTriggerMask = kDynamicGroup | kKinematicGroup | kMovingTriggerGroup;

// Tells a body's Bullet object from a collider's own one.
constexpr int kBodyObject = 1;
constexpr int kColliderObject = 2;

// A body without colliders turns like a solid sphere of radius 0.5.
constexpr float kDefaultInertiaPerKg = 0.1f;
constexpr float kMinInertia = 1e-9f;
// A new pair counts as touching once it overlaps; it stays so while Bullet keeps any contact
// point, so a resting pair does not flicker in and out.
constexpr float kTouchDistance = 0.0f;
constexpr float kPi = 3.14159265f;

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// Position and rotation only; scale never enters a Bullet pose, because scaledShape works it into
// the dimensions.
btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }
// The comparison is exact on purpose of cost only: a pose that is off by rounding takes the longer
// route through the compound or the principal frame and ends at the same place.
bool isIdentity(const btTransform& t) {
    return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

// Multiplies the local scales up the parent chain, axis by axis, without regard to rotations in
// between. A child scaled (1, 2, 1) under a parent scaled (3, 1, 1) gives (3, 2, 1).
Vec3 worldScale(const Transform& t) {
    Vec3 scale = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        scale = Vec3::scale(scale, p->localScale());
    }
    return scale;
}

// Everything a built shape depends on; a change means rebuilding it.
struct ShapeKey {
    Collider::ShapeSize size;
    Vec3 center;
    Vec3 scale;
    bool trigger = false;
    // For a collider below its body's object: moves of the objects in between.
    std::uint64_t relativeVersion = 0;
    // Defaulted, so a field added to the key takes part in checkShapes' comparison without further
    // work.
    bool operator==(const ShapeKey&) const = default;
};

// A shape's dimensions after scaling, in Bullet's terms.
struct ScaledShape {
    Collider::ShapeKind kind = Collider::ShapeKind::Box;
    Vec3 halfExtents;
    float radius = 0.0f;
    float cylinder = 0.0f;  // capsule length between the cap centres
    int axis = 1;
};

// Mirroring scales and negative sizes count by their absolute value, since Bullet's shapes need
// dimensions that are not negative. A box's extent is its full size and is halved here; a sphere
// stays round under uneven scale by taking the largest axis.
ScaledShape scaledShape(const ShapeKey& key) {
    const Vec3 s{std::abs(key.scale.x), std::abs(key.scale.y), std::abs(key.scale.z)};
    const Vec3 e = key.size.extent;
    ScaledShape shape{key.size.kind, {}, 0.0f, 0.0f, std::clamp(key.size.axis, 0, 2)};
    switch (key.size.kind) {
        case Collider::ShapeKind::Box:
            shape.halfExtents = Vec3::scale({std::abs(e.x), std::abs(e.y), std::abs(e.z)}, s) * 0.5f;
            break;
        case Collider::ShapeKind::Sphere:
            shape.radius = std::abs(e.x) * std::max({s.x, s.y, s.z});
            break;
        case Collider::ShapeKind::Capsule: {
            // The radius grows with the larger of the two axes across the capsule, and the length
            // with the one along it. Radius 0.5 and height 2 on the y axis, scaled (1, 3, 2), give
            // radius 1 and a cylinder of 6 - 2 = 4. If the caps alone exceed the height, the
            // cylinder is 0 and a ball remains.
            const float across = std::max(s[(shape.axis + 1) % 3], s[(shape.axis + 2) % 3]);
            shape.radius = std::abs(e.x) * across;
            shape.cylinder = std::max(0.0f, std::abs(e.y) * s[shape.axis] - 2.0f * shape.radius);
            break;
        }
    }
    return shape;
}

std::unique_ptr<btCollisionShape> makeShape(const ScaledShape& s) {
    switch (s.kind) {
        case Collider::ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(toBt(s.halfExtents));
            // Bullet's margin lies inside the box; a thin box needs a thinner one.
            const float thinnest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
            box->setMargin(std::min(box->getMargin(), thinnest));
            return box;
        }
        case Collider::ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case Collider::ShapeKind::Capsule:
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, s.cylinder);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, s.cylinder);
            return std::make_unique<btCapsuleShape>(s.radius, s.cylinder);
    }
    return nullptr;
}

// Serves as a weight only: centreOnPrincipalAxes uses the ratios between volumes, while the total
// mass comes from the rigid body.
float volumeOf(const ScaledShape& s) {
    const float ball = 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    switch (s.kind) {
        case Collider::ShapeKind::Box:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case Collider::ShapeKind::Sphere:
            return ball;
        case Collider::ShapeKind::Capsule:
            return ball + kPi * s.radius * s.radius * s.cylinder;
    }
    return 0.0f;
}

using ObjectPair = std::pair<const btCollisionObject*, const btCollisionObject*>;
using ColliderPair = std::pair<const Collider*, const Collider*>;

// Puts a pair in one fixed order, so that (a, b) and (b, a) are the same key in the sorted lists.
// std::less orders pointers to unrelated objects, which the plain operator does not promise.
template <class T>
std::pair<const T*, const T*> ordered(const T* a, const T* b) {
    return std::less<const T*>()(a, b) ? std::pair{a, b} : std::pair{b, a};
}

// Keeps pairs that game code told to ignore out of the narrow phase; Bullet's own per-object
// lists would dangle when objects are rebuilt.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // Bullet asks this for overlapping pairs before it computes contacts, so the lookup has to be
    // quick. The binary search works only because rebuildFilter leaves the list sorted.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) &&
               (ignored.empty() || !std::binary_search(ignored.begin(), ignored.end(), ordered(a, b)));
    }

    std::vector<ObjectPair> ignored;  // sorted
};

// Shifts the compound's children so that its origin is the centre of mass and its axes the
// principal axes; returns that frame in the old one. Uniform density: each child weighs in
// proportion to its volume.
btTransform centreOnPrincipalAxes(btCompoundShape& compound, btScalar mass,
                                  const btAlignedObjectArray<btScalar>& volumes, btVector3& inertia) {
    // There must be at least one child, because the masses are passed on as a pointer to the first
    // element; updateMass calls this only when there are volumes.
    const int count = volumes.size();
    btScalar total = 0;
    for (int i = 0; i < count; ++i) {
        total += volumes[i];
    }
    btAlignedObjectArray<btScalar> masses;
    for (int i = 0; i < count; ++i) {
        // With 10 kg and volumes 1 and 3, the children weigh 2.5 and 7.5. If all volumes are zero,
        // the mass is split evenly instead of dividing by zero.
        masses.push_back(total > 0 ? mass * volumes[i] / total : mass / static_cast<btScalar>(count));
    }
    btTransform principal;
    compound.calculatePrincipalAxisTransform(&masses[0], principal, inertia);
    const btTransform inverse = principal.inverse();
    for (int i = 0; i < count; ++i) {
        // Children keep their place in the world because the body's pose is later multiplied by
        // the same principal frame. Passing false puts off the bounds, which are then recomputed
        // once after the loop.
        compound.updateChildTransform(i, inverse * compound.getChildTransform(i), false);
    }
    compound.recalculateLocalAabb();
    return principal;
}

// Bullet pre-allocates room for thousands of contacts per world and falls back to the heap
// when that runs out; laboratory runs hold many small worlds at once.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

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
};

}  // namespace

// One record for each registered Rigidbody. The component and the Bullet body both hold its plain
// address, which stays put while the list of records grows because the list owns each one through
// a pointer.
struct Physics::BodyRecord {
    Rigidbody* owner = nullptr;
    // The colliders' shapes, in the order of parts. Bullet collides a body of one centred
    // collider with that collider's shape directly, which is cheaper.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> parts;
    // The centre-of-mass frame in the object's frame.
    btTransform principal = btTransform::getIdentity();
    btTransform principalInverse = btTransform::getIdentity();
    bool principalIsIdentity = true;
    // Taken from the owner in updateMass, so that a switch takes effect together with the mass,
    // the flags and the collision group that depend on it.
    bool kinematic = false;
    bool shapeDirty = true;
    // The transform's version when its pose last passed to or from Bullet; a different version
    // means that code has moved the object since.
    std::uint64_t syncedVersion = 0;
    // The velocity after this step's impulses but before the solver acts. Collisions report it,
    // because afterwards the contact has already changed the speed of the approach.
    Vec3 stepStartVelocity;
};

struct Physics::ColliderRecord {
    Collider* owner = nullptr;
    BodyRecord* body = nullptr;  // the body it moves with, while that body is simulated
    bool dormant = false;        // its body is out of the simulation, so it is too
    // Says that the attachment above has been acted on, not that Bullet knows the collider: a
    // dormant one is placed too, without shape or object.
    bool placed = false;
    // The values the present shape was built from, or is about to be built from; checkShapes
    // compares them with the current ones.
    ShapeKey built;
    std::unique_ptr<btCollisionShape> shape;
    // Its own Bullet object, for static colliders and for triggers.
    std::unique_ptr<btCollisionObject> object;
    std::uint64_t syncedVersion = 0;

    // Tells the two ways into Bullet apart: a part only lends its shape to the body, while a
    // trigger, or a collider without a body, gets an object of its own.
    [[nodiscard]] bool isPart() const { return body && !built.trigger; }
};

struct Physics::Impl {
    struct Touch {
        Collider* a;
        Collider* b;
        // The smallest distance among the pair's contact points, negative where they overlap.
        float closest;
        bool isNew;
    };
    struct TouchPoint {
        // An index rather than a pointer, because the list of touches may move in memory while it
        // is being filled.
        std::size_t touch;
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
    [[nodiscard]] static btTransform shapePose(const ColliderRecord& rec);
    [[nodiscard]] static btTransform partPose(const ColliderRecord& part, const BodyRecord& body);
    [[nodiscard]] static Collider* colliderOf(const btCollisionObject* object, int child);
    [[nodiscard]] static Rigidbody* bodyOf(const Collider& collider);
    [[nodiscard]] static Vec3 velocityOf(const Collider& collider);
    [[nodiscard]] static btCollisionObject* objectOf(const Collider& collider);

    // Each of these is handed to later ones by address, so they must be declared in this order.
    btDefaultCollisionConfiguration configuration{smallPools()};
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    // Holds colliders rather than Bullet objects, so that the choice survives every rebuild and
    // also the time a collider spends unregistered.
    std::vector<ColliderPair> ignoredColliders;  // sorted
    // Set when a Bullet object comes or goes and when an ignored pair changes. Until rebuildFilter
    // has run, the dispatcher's list may name objects that no longer exist, so it has to run
    // before Bullet steps.
    bool filterDirty = false;

    std::vector<Touch> touches;
    std::vector<TouchPoint> touchPoints;
    std::vector<ColliderPair> touching;  // sorted; the pairs in contact after the last step
    // Kept between steps only to reuse its memory; markNewTouches fills it and swaps it with the
    // list above.
    std::vector<ColliderPair> nextTouching;
};

// ---- set-up and structure ----

Physics::Impl::Impl() {
    // Gravity is applied per body as a force, so that useGravity and a changed
    // Physics::gravity need no bookkeeping.
    world.setGravity(btVector3(0, 0, 0));
    // Static objects sleep; their bounds are refreshed only when code moves them.
    world.setForceUpdateAllAabbs(false);
    // Moving bodies are paired in one pass over the tree per step instead of one query each,
    // and their bounds are fattened along their motion so they are re-inserted less often.
    broadphase.m_deferedcollide = true;
    broadphase.setVelocityPrediction(1.0f);
}

// The records are declared after the world and are therefore freed before it, while the world's
// own destructor still walks the objects listed in it. They have to be taken out first.
Physics::Impl::~Impl() {
    for (auto& rec : colliders) {
        if (rec->object) world.removeCollisionObject(rec->object.get());
    }
    for (auto& rec : bodies) {
        if (rec->body && rec->body->isInWorld()) world.removeRigidBody(rec->body.get());
    }
}

// The order matters. Attaching colliders marks bodies dirty, rebuilding a body collects the
// colliders attached to it, and the filter looks up the Bullet objects that exist after both.
void Physics::Impl::refresh() {
    resolveAttachments();
    rebuildDirtyBodies();
    rebuildFilter();
}

// Catches what changed in value rather than in structure, such as a size, a scale or a trigger
// flag. The attachments must already be resolved, because rebuilding a body uses its Bullet object
// without checking for it.
void Physics::Impl::prepareStep() {
    checkShapes();
    rebuildDirtyBodies();
    if (filterDirty) {
        rebuildFilter();
    }
}

void Physics::Impl::resolveAttachments() {
    for (auto& rec : bodies) {
        if (!rec->body) createBody(*rec);
    }
    for (auto& rec : colliders) {
        const Rigidbody* owner = rec->owner->attachedRigidbody();
        BodyRecord* body = owner ? owner->record_ : nullptr;
        // A collider whose body is not registered is neither a part nor static. Without this third
        // state it would be placed as a static obstacle for as long as its body is switched off.
        const bool dormant = owner && !body;
        if (rec->placed && rec->body == body && rec->dormant == dormant) {
            continue;
        }
        // Must come before the new body is stored, since unplace has to detach the shape from the
        // old one.
        if (rec->placed) unplace(*rec);
        rec->body = body;
        rec->dormant = dormant;
        place(*rec);
    }
}

void Physics::Impl::createBody(BodyRecord& rec) {
    // An empty compound stands in because Bullet needs a shape from the start. Mass, real shape
    // and entry into the world are left to rebuildBody, which the dirty flag set below calls for.
    rec.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rec.owner->mass_, nullptr, rec.compound.get());
    rec.body = std::make_unique<btRigidBody>(info);
    rec.body->setUserPointer(&rec);
    rec.body->setUserIndex(kBodyObject);
    // Without torque, angular velocity stays as it is (no gyroscopic term), which is what the
    // flight tuning assumes; the implicit term would also cost a tenth of the step.
    rec.body->setFlags(0);
    // Sleeping would need waking on every force and velocity set by code.
    rec.body->forceActivationState(DISABLE_DEACTIVATION);
    rec.shapeDirty = true;
}

// Takes the body out at once, but keeps its colliders' records. With placed cleared, the next
// resolveAttachments places them again, as dormant or on whatever body they then belong to.
void Physics::Impl::dropBody(BodyRecord& rec) {
    if (rec.body && rec.body->isInWorld()) {
        world.removeRigidBody(rec.body.get());
    }
    for (auto& c : colliders) {
        if (c->body != &rec) continue;
        if (c->object) world.removeCollisionObject(c->object.get());
        c->object.reset();
        c->shape.reset();
        c->body = nullptr;
        c->placed = false;
        // If the collider comes back while still overlapping something, that contact counts as
        // new.
        forgetTouches(c->owner);
    }
    // Frees rec itself, so nothing below may use it.
    std::erase_if(bodies, [&](const auto& b) { return b.get() == &rec; });
    filterDirty = true;
}

void Physics::Impl::place(ColliderRecord& rec) {
    rec.placed = true;
    if (rec.dormant) {
        return;
    }
    rec.built = currentKey(rec);
    if (rec.isPart()) {
        // The shape is not made here: rebuildBody makes those of all parts together, since each
        // one shifts the centre of mass.
        rec.body->shapeDirty = true;
        return;
    }
    rec.shape = makeShape(scaledShape(rec.built));
    rec.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *rec.object;
    object.setCollisionShape(rec.shape.get());
    object.setUserPointer(&rec);
    object.setUserIndex(kColliderObject);
    // Parts have returned above, so whatever still has a body here is a trigger riding on it.
    const bool moving = rec.body != nullptr;
    // Bullet still finds contacts for such an object, which onTriggerEnter needs, but the solver
    // does not push anything apart.
    const int response = rec.built.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    object.setCollisionFlags((moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                             response);
    // Bullet skips a pair when neither side is active. A riding trigger therefore stays awake to
    // meet static colliders, while static objects may sleep, as their masks pair them only with
    // things that move.
    object.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object.setWorldTransform(shapePose(rec));
    rec.syncedVersion = rec.owner->transform().version();
    if (moving) {
        world.addCollisionObject(&object, kMovingTriggerGroup, kAllGroups);
    } else if (rec.built.trigger) {
        world.addCollisionObject(&object, kStaticTriggerGroup, kStaticTriggerMask);
    } else {
        world.addCollisionObject(&object, kStaticGroup, kStaticMask);
    }
    filterDirty = true;
}

void Physics::Impl::unplace(ColliderRecord& rec) {
    if (rec.object) {
        world.removeCollisionObject(rec.object.get());
        rec.object.reset();
        filterDirty = true;
    } else if (rec.body && rec.shape) {
        // The body must not reach the shape freed below before it is rebuilt.
        BodyRecord& body = *rec.body;
        body.compound = std::make_unique<btCompoundShape>();
        body.body->setCollisionShape(body.compound.get());
        body.parts.clear();
    }
    if (rec.body && !rec.dormant) {
        rec.body->shapeDirty = true;
    }
    rec.shape.reset();
    // The body and the dormant state stay as they were, so checkShapes can call place straight
    // afterwards; resolveAttachments sets both anew before it does.
    rec.placed = false;
}

// ---- shapes and mass ----

ShapeKey Physics::Impl::currentKey(const ColliderRecord& rec) {
    const Collider& c = *rec.owner;
    ShapeKey key{c.shapeSize(), c.center, worldScale(c.transform()), c.isTrigger, 0};
    if (rec.body && !c.isTrigger && &c.gameObject() != &rec.body->owner->gameObject()) {
        // This relies on a move of the body raising both versions alike: 12 - 7 and 13 - 8 are
        // both 5, so nothing is rebuilt. If an object in between moves, 13 - 7 = 6 differs and the
        // part gets a new pose in the body. Triggers and static colliders do not need it, because
        // pushObjects moves them.
        key.relativeVersion = c.transform().version() - rec.body->owner->transform().version();
    }
    return key;
}

// The centre offset is scaled, then turned and moved with the object. An offset of (0, 1, 0) at
// scale 2 on an unrotated object at (5, 0, 0) puts the shape at (5, 2, 0). It reads built, which
// must therefore be up to date first.
btTransform Physics::Impl::shapePose(const ColliderRecord& rec) {
    const Transform& t = rec.owner->transform();
    const Quat rotation = t.rotation();
    const Vec3 center = t.position() + rotation * Vec3::scale(rec.built.center, rec.built.scale);
    return btTransform(toBt(rotation), toBt(center));
}

btTransform Physics::Impl::partPose(const ColliderRecord& part, const BodyRecord& body) {
    // On the body's own object the pose follows from the offset alone. Going through world poses
    // would leave rounding errors, and isIdentity would then refuse the cheaper single shape.
    if (&part.owner->gameObject() == &body.owner->gameObject()) {
        return btTransform(btQuaternion::getIdentity(), toBt(Vec3::scale(part.built.center, part.built.scale)));
    }
    return poseOf(body.owner->transform()).inverse() * shapePose(part);
}

void Physics::Impl::checkShapes() {
    for (auto& rec : colliders) {
        if (!rec->placed || rec->dormant) continue;
        const ShapeKey key = currentKey(*rec);
        if (key == rec->built) continue;
        // The trigger flag decides between part and own object, and for a static collider also the
        // group and the response flag, so the collider has to be placed from scratch.
        if (key.trigger != rec->built.trigger) {
            unplace(*rec);
            place(*rec);
        } else if (rec->object) {
            rebuildOwnShape(*rec, key);
        } else {
            // One changed part alters the mass distribution of the whole body, so the body is
            // rebuilt and not just the shape.
            rec->body->shapeDirty = true;
        }
    }
    for (auto& rec : bodies) {
        if (rec->owner->propsChanged_) rec->shapeDirty = true;
    }
}

void Physics::Impl::rebuildOwnShape(ColliderRecord& rec, const ShapeKey& key) {
    rec.built = key;
    auto shape = makeShape(scaledShape(key));
    // Bullet must get the new shape before the next line frees the old one.
    rec.object->setCollisionShape(shape.get());
    rec.shape = std::move(shape);
    rec.object->setWorldTransform(shapePose(rec));
    rec.syncedVersion = rec.owner->transform().version();
    // The world does not refresh the bounds of static objects by itself, so a grown shape would go
    // unnoticed beyond its old bounds.
    world.updateSingleAabb(rec.object.get());
}

void Physics::Impl::rebuildDirtyBodies() {
    for (auto& rec : bodies) {
        if (rec->shapeDirty) rebuildBody(*rec);
    }
}

void Physics::Impl::rebuildBody(BodyRecord& rec) {
    btRigidBody& body = *rec.body;
    if (body.isInWorld()) {
        // The collision group is fixed when a body enters the world, so it leaves and enters
        // again. Bullet drops its pairs with it, but the touching list stays, so a contact that
        // lasts through the rebuild is not reported a second time.
        world.removeRigidBody(&body);
    }
    rec.parts.clear();
    for (auto& c : colliders) {
        if (c->body == &rec && c->placed && c->isPart()) rec.parts.push_back(c.get());
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rec.parts.size()));
    btAlignedObjectArray<btScalar> volumes;
    for (ColliderRecord* part : rec.parts) {
        part->built = currentKey(*part);
        const ScaledShape scaled = scaledShape(part->built);
        // This frees the previous shape while the old compound still lists it, which is why the
        // body has to be out of the world by now.
        part->shape = makeShape(scaled);
        compound->addChildShape(partPose(*part, rec), part->shape.get());
        volumes.push_back(volumeOf(scaled));
    }
    rec.compound = std::move(compound);
    // Must run between these two steps: it shifts the children of the new compound, and the test
    // for a single shape looks at their shifted poses. A lone collider with an offset centre can
    // thus still pass, as its offset has moved into rec.principal.
    updateMass(rec, volumes);
    const bool single = rec.parts.size() == 1 && isIdentity(rec.compound->getChildTransform(0));
    body.setCollisionShape(single ? rec.parts[0]->shape.get() : rec.compound.get());

    Rigidbody& owner = *rec.owner;
    // Bullet's pose is that of the centre of mass. An unrotated object at (5, 0, 0) whose centre
    // of mass lies at (0, 1, 0) puts the Bullet body at (5, 1, 0); pullBodies takes the way back.
    body.setCenterOfMassTransform(poseOf(owner.transform()) * rec.principal);
    rec.syncedVersion = owner.transform().version();
    if (rec.kinematic) {
        world.addRigidBody(&body, kKinematicGroup, kKinematicMask);
    } else {
        world.addRigidBody(&body, kDynamicGroup, kAllGroups);
    }
    owner.propsChanged_ = false;
    rec.shapeDirty = false;
    filterDirty = true;
}

void Physics::Impl::updateMass(BodyRecord& rec, const btAlignedObjectArray<btScalar>& volumes) {
    Rigidbody& owner = *rec.owner;
    const btScalar mass = owner.mass_;
    // Used as it stands only when there are no parts; 5 kg then gives 0.5 about each axis.
    btVector3 inertia(mass * kDefaultInertiaPerKg, mass * kDefaultInertiaPerKg, mass * kDefaultInertiaPerKg);
    btTransform principal = btTransform::getIdentity();
    if (volumes.size() > 0) {
        principal = centreOnPrincipalAxes(*rec.compound, mass, volumes, inertia);
    }
    // Bullet reads an inertia of zero as a body that cannot be turned about that axis, so flat or
    // empty shapes get a tiny value instead.
    inertia.setMax(btVector3(kMinInertia, kMinInertia, kMinInertia));
    rec.principal = principal;
    rec.principalInverse = principal.inverse();
    rec.principalIsIdentity = isIdentity(principal);
    rec.kinematic = owner.kinematic_;

    btRigidBody& body = *rec.body;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rec.kinematic) {
        // Zero mass makes the solver treat it as immovable.
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        body.setMassProps(mass, inertia);
    }
    // Written after setMassProps, because that call marks a massless body as static, and a
    // kinematic one must carry only the kinematic flag.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    owner.centerOfMass_ = fromBt(principal.getOrigin());
    owner.worldCenterOfMassVersion_.reset();
    owner.inertiaRotation_ = fromBt(principal.getRotation());
    // The owner gets the computed inertia even while kinematic, although Bullet was then given
    // zero.
    owner.inertia_ = fromBt(inertia);
}

// ---- ignored pairs ----

btCollisionObject* Physics::Impl::objectOf(const Collider& collider) {
    // Null means that Bullet holds nothing for this collider at present. A part answers with its
    // body's object, so the filter works on whole bodies.
    const ColliderRecord* rec = collider.record_;
    if (!rec || !rec->placed || rec->dormant) return nullptr;
    if (rec->object) return rec->object.get();
    return rec->body ? rec->body->body.get() : nullptr;
}

void Physics::Impl::rebuildFilter() {
    filterDirty = false;
    auto& ignored = dispatcher.ignored;
    ignored.clear();
    for (const auto& [a, b] : ignoredColliders) {
        const btCollisionObject* oa = objectOf(*a);
        const btCollisionObject* ob = objectOf(*b);
        // Two parts of one body share an object and need no entry. Pairs with an absent side are
        // left out for now and come in with a later rebuild, since ignoredColliders still holds
        // them.
        if (oa && ob && oa != ob) ignored.push_back(ordered(oa, ob));
    }
    addRiderPairs(ignored);
    std::sort(ignored.begin(), ignored.end());
    // Duplicates are normal, because addRiderPairs lists a pair of triggers from both sides. Two
    // triggers on one body give four entries, of which three remain.
    ignored.erase(std::unique(ignored.begin(), ignored.end()), ignored.end());
    cleanIgnoredPairs();
}

void Physics::Impl::addRiderPairs(std::vector<ObjectPair>& ignored) const {
    // A body's triggers ride with it and must not report the body itself or each other.
    for (const auto& rec : colliders) {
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
        // An object has no broadphase handle while it is outside the world, and then it has no
        // pairs to clean either.
        if (!pa || !pb) continue;
        if (btBroadphasePair* pair = cache->findPair(pa, pb)) {
            cache->cleanOverlappingPair(*pair, &dispatcher);
        }
    }
}

// ---- the step ----

void Physics::Impl::pushObjects() {
    for (auto& rec : colliders) {
        if (!rec->object) continue;
        // An unchanged version skips the work, which keeps resting static colliders nearly free.
        // For a trigger on a body, the version must also change when the body's object moves.
        const std::uint64_t version = rec->owner->transform().version();
        if (version == rec->syncedVersion) continue;
        rec->syncedVersion = version;
        rec->object->setWorldTransform(shapePose(*rec));
        world.updateSingleAabb(rec->object.get());
    }
}

void Physics::Impl::pushBodies(Vec3 gravity) {
    for (auto& rec : bodies) {
        Rigidbody& owner = *rec->owner;
        btRigidBody& body = *rec->body;
        const std::uint64_t version = owner.transform().version();
        if (version != rec->syncedVersion) {
            rec->syncedVersion = version;
            btTransform pose = poseOf(owner.transform());
            if (!rec->principalIsIdentity) pose = pose * rec->principal;
            // A kinematic body keeps its previous pose so Bullet can derive its velocity.
            if (rec->kinematic) {
                body.setWorldTransform(pose);
            } else {
                // Sets Bullet's previous pose along with the current one, so a jump made by code
                // does not look like motion.
                body.setCenterOfMassTransform(pose);
            }
        }
        if (!rec->kinematic) {
            // The pose has to be set before this, since a torque impulse is turned into spin with
            // the inertia of the current orientation. Velocities come before impulses, which add
            // to them at once.
            body.setLinearVelocity(toBt(owner.velocity_));
            body.setAngularVelocity(toBt(owner.angularVelocity_));
            body.applyCentralImpulse(toBt(owner.impulse_));
            body.applyTorqueImpulse(toBt(owner.angularImpulse_));
            // Multiplying by the mass makes the fall independent of it: at a gravity of -10, 2 kg
            // get a force of -20 and still accelerate at -10.
            const Vec3 force = owner.useGravity_ ? owner.force_ + gravity * owner.mass_ : owner.force_;
            body.applyCentralForce(toBt(force));
            body.applyTorque(toBt(owner.torque_));
            rec->stepStartVelocity = fromBt(body.getLinearVelocity());
        }
        // Cleared for kinematic bodies too, so that forces applied to one do not pile up and go
        // off when it becomes dynamic.
        owner.force_ = owner.torque_ = owner.impulse_ = owner.angularImpulse_ = Vec3{};
    }
}

void Physics::Impl::pullBodies(float dt) {
    for (auto& rec : bodies) {
        Rigidbody& owner = *rec->owner;
        const btRigidBody& body = *rec->body;
        if (rec->kinematic) {
            // Code owns a kinematic body's pose, so only the velocity that Bullet derived from the
            // last two poses is read back.
            owner.velocity_ = fromBt(body.getLinearVelocity());
            owner.angularVelocity_ = fromBt(body.getAngularVelocity());
            continue;
        }
        btTransform pose = body.getWorldTransform();
        if (!rec->principalIsIdentity) pose = pose * rec->principalInverse;
        Transform& transform = owner.transform();
        transform.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
        // Records the version that this very write produced; otherwise the next pushBodies would
        // take it for a move by code and set the pose again.
        rec->syncedVersion = transform.version();
        // Dividing instead of subtracting keeps the factor between 0 and 1 for any drag that is
        // not negative, so drag cannot reverse a motion. Drag 0.5 over a step of 0.02 gives 1 /
        // 1.01, and a speed of 10 becomes about 9.9.
        owner.velocity_ = fromBt(body.getLinearVelocity()) * (1.0f / (1.0f + owner.drag_ * dt));
        owner.angularVelocity_ = fromBt(body.getAngularVelocity()) * (1.0f / (1.0f + owner.angularDrag_ * dt));
    }
}

// ---- contacts ----

Collider* Physics::Impl::colliderOf(const btCollisionObject* object, int child) {
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<ColliderRecord*>(object->getUserPointer())->owner;
    }
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    // Bullet then collides with the lone part's shape directly, and the child index carries no
    // meaning.
    if (body->body->getCollisionShape() != body->compound.get()) return body->parts.front()->owner;
    // An index that names no child gives null, which the contact and ray code skip.
    if (child < 0 || child >= static_cast<int>(body->parts.size())) return nullptr;
    return body->parts[static_cast<std::size_t>(child)]->owner;
}

Rigidbody* Physics::Impl::bodyOf(const Collider& collider) {
    const ColliderRecord* rec = collider.record_;
    // Goes by the record instead of asking the collider, so a collider that a callback has just
    // unregistered has no body here.
    return rec && rec->body ? rec->body->owner : nullptr;
}

Vec3 Physics::Impl::velocityOf(const Collider& collider) {
    const ColliderRecord* rec = collider.record_;
    if (!rec || !rec->body) return {};
    const BodyRecord& body = *rec->body;
    // A kinematic body has no start velocity, as pushBodies does not set one; its motion during
    // the step is what counts. Colliders without a body stand still.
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
            // Adding may have moved the list in memory, so the iterator is taken afresh.
            it = touches.end() - 1;
        }
        it->closest = std::min(it->closest, p.getDistance());
        const Vec3 normal = fromBt(p.m_normalWorldOnB);
        const Vec3 point = (fromBt(p.getPositionWorldOnA()) + fromBt(p.getPositionWorldOnB())) * 0.5f;
        // Bullet's normal points from its body 1 toward its body 0. If the touch was first entered
        // with the two colliders the other way round, the normal is turned so that it still points
        // toward the touch's a.
        touchPoints.push_back({static_cast<std::size_t>(it - touches.begin()), {point, it->a == a ? normal : -normal}});
    }
}

void Physics::Impl::markNewTouches() {
    nextTouching.clear();
    for (Touch& t : touches) {
        const ColliderPair key = ordered<Collider>(t.a, t.b);
        const bool was = std::binary_search(touching.begin(), touching.end(), key);
        // A pair 0.01 apart that was not touching is passed over; at -0.002 it becomes new. Back
        // at 0.01 in the next step it stays on the list without being new, and it leaves only when
        // Bullet has no contact point for it.
        if (was || t.closest <= kTouchDistance) {
            nextTouching.push_back(key);
            t.isNew = !was;
        }
    }
    // The next step searches this list by halves, so it has to be sorted before the swap.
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
    // The other's motion as seen from self: if self moves at 3 along x toward a resting wall, the
    // result is -3.
    collision.relativeVelocity = velocityOf(other) - velocityOf(self);
    for (const TouchPoint& p : touchPoints) {
        if (p.touch != index) continue;
        // Stored normals point toward a, so the copy for b is turned round; either way the
        // receiver gets normals that point toward itself.
        collision.contacts.push_back({p.contact.point, forA ? p.contact.normal : -p.contact.normal});
    }
    return collision;
}

namespace {

// Every component on the collider's object, and on its body's object when that differs.
template <class F>
void notify(Collider& collider, Rigidbody* body, F&& call) {
    auto each = [&](GameObject& object) {
        const auto& list = object.components();
        // Fixed before the loop, so a component that a callback adds to the object is not called
        // for this contact.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i)
            call(*list[i]);
    };
    each(collider.gameObject());
    // With collider and body on the same object, its components hear of the contact once and not
    // twice.
    if (body && &body->gameObject() != &collider.gameObject()) each(body->gameObject());
}

}  // namespace

void Physics::Impl::deliverTouches() {
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // Callbacks run while this list is being walked, so none of them may start another step,
        // which would clear it.
        const Touch& t = touches[i];
        // An earlier contact's callback may have switched a side off; once begun, both sides
        // of a contact hear of it.
        if (!t.isNew || !t.a->isActiveAndEnabled() || !t.b->isActiveAndEnabled()) continue;
        if (t.a->isTrigger || t.b->isTrigger) {
            notify(*t.a, bodyOf(*t.a), [&](Component& c) { c.onTriggerEnter(*t.b); });
            notify(*t.b, bodyOf(*t.b), [&](Component& c) { c.onTriggerEnter(*t.a); });
        } else {
            // Both descriptions are made before the first callback, so what one side does in reply
            // cannot alter what the other is told.
            const Collision forA = describe(t, i, true);
            const Collision forB = describe(t, i, false);
            notify(*t.a, bodyOf(*t.a), [&](Component& c) { c.onCollisionEnter(forA); });
            notify(*t.b, bodyOf(*t.b), [&](Component& c) { c.onCollisionEnter(forB); });
        }
    }
}

void Physics::Impl::forgetTouches(const Collider* collider) {
    // Erasing keeps the remaining pairs in order, as the binary search in markNewTouches requires.
    std::erase_if(touching, [&](const ColliderPair& p) { return p.first == collider || p.second == collider; });
}

// ---- ray casts ----

class Physics::Impl::RayCollector final : public btCollisionWorld::RayResultCallback {
public:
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

    // The returned fraction tells Bullet how much of the ray is still of interest. A rejected hit
    // returns it unchanged, so the ray passes through and can still find what lies behind.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = colliderOf(result.m_collisionObject, child);
        if (!collider || !accepts(*collider)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Bullet reports hits as a fraction of the ray: 0.25 on a ray of length 8 is a distance of
        // 2.
        const float distance = result.m_hitFraction * length_;
        const RaycastHit hit{origin_ + direction_ * distance, fromBt(normal).normalized(), distance, collider};
        m_collisionObject = result.m_collisionObject;
        // When all hits are wanted, the closest fraction is left alone so that Bullet does not cut
        // off farther ones. For the nearest hit it shrinks with each improvement, and on a tie the
        // first one reported stays.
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
        // Bit n of the mask admits layer n: mask 5 lets layers 0 and 2 through. The range test
        // comes first because shifting by a negative or too large amount is undefined.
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

// ---- Physics ----

Physics::Physics(World& /*world*/) : impl_(std::make_unique<Impl>()) {
    layerNames_[kDefaultLayer] = "Default";
    layerNames_[kTransparentFxLayer] = "TransparentFX";
    layerNames_[kIgnoreRaycastLayer] = "Ignore Raycast";
    layerNames_[kWaterLayer] = "Water";
    layerNames_[kUiLayer] = "UI";
}

// Defined here because destroying impl_ needs the complete Impl.
Physics::~Physics() = default;

void Physics::step(float seconds) {
    Impl& impl = *impl_;
    // Records must be resolved before shapes are polled, and poses and forces must be in before
    // Bullet runs. Callbacks come last, when every body already has its new pose and code may
    // change the scene.
    refreshStructure();
    impl.prepareStep();
    impl.pushObjects();
    impl.pushBodies(gravity);
    // No sub-steps: the frame loop already runs fixed steps of its own.
    impl.world.stepSimulation(seconds, 0);
    impl.pullBodies(seconds);
    // Triggers riding on bodies follow them at once, so ray casts see them where they are.
    impl.pushObjects();
    impl.gatherTouches();
    impl.deliverTouches();
}

void Physics::rebuildStructure() const {
    // Ray casts are const and still need current structure, which is why this method is const and
    // the flag can change in it.
    structureDirty_ = false;
    impl_->refresh();
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) const {
    const Vec3 unit = direction.normalized();
    const float length = std::min(maxDistance, kUnboundedRayLength);
    // The negated comparison also turns away a distance that is not a number, along with zero and
    // negative ones.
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
    // Bullet reports hits in the order it visits the objects, not by distance. The stable sort
    // keeps that order for hits at equal distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    auto& pairs = impl_->ignoredColliders;
    const ColliderPair key = ordered<Collider>(&a, &b);
    // Inserting at this position keeps the list sorted. Repeating a call changes nothing in it,
    // and the order of the two colliders does not matter.
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key);
    const bool present = it != pairs.end() && *it == key;
    if (ignore && !present) {
        pairs.insert(it, key);
    } else if (!ignore && present) {
        pairs.erase(it);
    }
    impl_->filterDirty = true;
}

int Physics::nameToLayer(std::string_view name) const {
    for (int i = 0; i < kLayerCount; ++i) {
        // An empty name must not match, or it would find the first unnamed layer.
        if (!name.empty() && layerNames_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view Physics::layerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the stored name and holds only as long as that name is unchanged.
    return layerNames_[static_cast<std::size_t>(layer)];
}

int Physics::addLayer(std::string name) {
    if (name.empty()) return -1;
    // Asking again for a known name returns its layer, so several callers can add the same one.
    // The result is -1 for an empty name or when no slot is left.
    if (const int existing = nameToLayer(name); existing >= 0) return existing;
    for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
        auto& slot = layerNames_[static_cast<std::size_t>(i)];
        if (slot.empty()) {
            slot = std::move(name);
            return i;
        }
    }
    return -1;
}

// ---- registration, from the components' own hooks ----

void Physics::addBody(Rigidbody& body) {
    if (body.record_) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->owner = &body;
    body.record_ = rec.get();
    impl_->bodies.push_back(std::move(rec));
    // Nothing is built yet, so components can register in whatever order; resolveAttachments sorts
    // out who belongs to whom afterwards.
    structureDirty_ = true;
}

void Physics::removeBody(Rigidbody& body) {
    BodyRecord* rec = body.record_;
    if (!rec) return;
    // With the record gone, resolveAttachments finds the body unregistered and makes its colliders
    // dormant.
    body.record_ = nullptr;
    impl_->dropBody(*rec);
    structureDirty_ = true;
}

void Physics::addCollider(Collider& collider) {
    if (collider.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->owner = &collider;
    collider.record_ = rec.get();
    impl_->colliders.push_back(std::move(rec));
    structureDirty_ = true;
}

void Physics::removeCollider(Collider& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    collider.record_ = nullptr;
    // Done at once and not at the next refresh, because the record that owns the shape is freed
    // below and Bullet must have let go of it.
    if (rec->placed) impl_->unplace(*rec);
    impl_->forgetTouches(&collider);
    std::erase_if(impl_->colliders, [&](const auto& c) { return c.get() == rec; });
    structureDirty_ = true;
}

// Ignored pairs outlive removeCollider, so switching a collider off and on keeps them. They hold
// plain pointers, though, so this has to be called before the collider itself is gone.
void Physics::forgetCollider(Collider& collider) {
    std::erase_if(impl_->ignoredColliders,
                  [&](const ColliderPair& p) { return p.first == &collider || p.second == &collider; });
    impl_->filterDirty = true;
}

}  // namespace outpost::platform
