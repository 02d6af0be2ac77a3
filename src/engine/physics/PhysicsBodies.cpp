// The Bullet world's set-up and its objects for bodies and colliders: placing them, their shapes and mass.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::engine {

namespace {

// Which kinds of Bullet object may touch: a bit per kind, and the kinds each one meets.
// Static and kinematic things never meet each other, except through triggers.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kStaticTriggerGroup = 8;
constexpr int kMovingTriggerGroup = 16;
constexpr int kAllGroups = 31;
// The masks agree in both directions: static omits kinematic and static triggers, while kinematic
// (25 = 1 + 8 + 16) and static trigger (21 = 1 + 4 + 16) name each other.
constexpr int kStaticMask = kDynamicGroup | kMovingTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kStaticTriggerGroup | kMovingTriggerGroup;
constexpr int kStaticTriggerMask = kDynamicGroup | kKinematicGroup | kMovingTriggerGroup;

// A body without colliders turns like a solid sphere of radius 0.5.
constexpr float kDefaultInertiaPerKg = 0.1f;
constexpr float kMinInertia = 1e-9f;
constexpr float kPi = 3.14159265f;

bool isIdentity(const btTransform& t) {
    return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

Vec3 worldScale(const Transform& t) {
    Vec3 scale = t.localScale();
    // Scales multiply per axis up the parents without regard to rotations between them: 2 below a
    // parent of 3 gives 6.
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        scale = Vec3::scale(scale, p->localScale());
    }
    return scale;
}

// A shape's dimensions after scaling, in Bullet's terms.
struct ScaledShape {
    Collider::ShapeKind kind = Collider::ShapeKind::Box;
    Vec3 halfExtents;
    float radius = 0.0f;
    float cylinder = 0.0f;  // capsule length between the cap centres
    int axis = 1;
};

ScaledShape scaledShape(const ShapeKey& key) {
    const Vec3 s{std::abs(key.scale.x), std::abs(key.scale.y), std::abs(key.scale.z)};
    const Vec3 e = key.size.extent;
    ScaledShape shape{key.size.kind, {}, 0.0f, 0.0f, std::clamp(key.size.axis, 0, 2)};
    switch (key.size.kind) {
        case Collider::ShapeKind::Box:
            shape.halfExtents = Vec3::scale({std::abs(e.x), std::abs(e.y), std::abs(e.z)}, s) * 0.5f;
            break;
        case Collider::ShapeKind::Sphere:
            // A sphere must stay round, so the largest axis scale wins: radius 0.5 at scale (1, 2,
            // 3) becomes 1.5.
            shape.radius = std::abs(e.x) * std::max({s.x, s.y, s.z});
            break;
        case Collider::ShapeKind::Capsule: {
            // The radius takes the larger scale across the axis, the height the scale along it.
            // Radius 0.5 and height 2 on y at scale (1, 2, 3) give radius 1.5 and cylinder 2 * 2 -
            // 3 = 1. A height shorter than the two caps leaves a cylinder of 0, which is a sphere.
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
            // Bullet's capsules take the length between the cap centres, which is what cylinder
            // holds; btCapsuleShape itself lies along y.
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, s.cylinder);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, s.cylinder);
            return std::make_unique<btCapsuleShape>(s.radius, s.cylinder);
    }
    return nullptr;
}

float volumeOf(const ScaledShape& s) {
    // A capsule is one ball, its two caps, plus a cylinder: radius 0.5 and cylinder 1 give 0.524 +
    // 0.785 = 1.309.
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

// Shifts the compound's children so that its origin is the centre of mass and its axes the
// principal axes; returns that frame in the old one. Uniform density: each child weighs in
// proportion to its volume.
btTransform centreOnPrincipalAxes(btCompoundShape& compound, btScalar mass,
                                  const btAlignedObjectArray<btScalar>& volumes, btVector3& inertia) {
    const int count = volumes.size();
    btScalar total = 0;
    for (int i = 0; i < count; ++i) {
        total += volumes[i];
    }
    btAlignedObjectArray<btScalar> masses;
    for (int i = 0; i < count; ++i) {
        // Mass 10 over volumes 1 and 3 splits into 2.5 and 7.5; when the volumes add up to 0 the
        // children share equally, which avoids dividing by zero.
        masses.push_back(total > 0 ? mass * volumes[i] / total : mass / static_cast<btScalar>(count));
    }
    btTransform principal;
    // Takes the address of the first mass, so the compound must have at least one child;
    // updateMass checks that.
    compound.calculatePrincipalAxisTransform(&masses[0], principal, inertia);
    const btTransform inverse = principal.inverse();
    for (int i = 0; i < count; ++i) {
        // Undoes the shift of the origin: principal * new child pose equals the old pose, so no
        // shape moves in the world. The bounds are recomputed once, after the loop.
        compound.updateChildTransform(i, inverse * compound.getChildTransform(i), false);
    }
    compound.recalculateLocalAabb();
    return principal;
}

}  // namespace

// ---- set-up and structure ----

namespace {

template <class T>
bool sameBits(const T& a, const T& b) {
    // Bitwise, so 0.0 and -0.0 differ; in saveKinematicStateOnChange such a mismatch only costs a
    // full save.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void SteppedBody::saveKinematicStateOnChange(btScalar timeStep) {
    // Skips deriving the velocity while nothing it reads or writes has changed. A body that stops
    // needs one more full save first: the step it moves leaves resting_ false, the next finds both
    // poses equal, derives no motion and sets resting_, and the one after returns here.
    if (resting_ && sameBits(timeStep, restStep_) && sameBits(getWorldTransform(), restPose_) &&
        sameBits(getInterpolationWorldTransform(), restPose_) && sameBits(getLinearVelocity(), restLinear_) &&
        sameBits(getInterpolationLinearVelocity(), restLinear_) && sameBits(getAngularVelocity(), restAngular_) &&
        sameBits(getInterpolationAngularVelocity(), restAngular_)) {
        return;
    }
    // Must be read before saveKinematicState, which copies the world pose into the interpolation
    // pose and would make the two equal every time. A motion state could change the pose inside
    // that call, so a body with one never rests.
    resting_ = !getMotionState() && sameBits(getWorldTransform(), getInterpolationWorldTransform());
    restPose_ = getWorldTransform();
    restStep_ = timeStep;
    saveKinematicState(timeStep);
    restLinear_ = getLinearVelocity();
    restAngular_ = getAngularVelocity();
}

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

Physics::Impl::~Impl() {
    for (auto& rec : colliders) {
        if (rec->object) world.removeCollisionObject(rec->object.get());
    }
    for (auto& rec : bodies) {
        if (rec->body && rec->body->isInWorld()) world.removeRigidBody(rec->body.get());
    }
}

void Physics::Impl::refresh() {
    // Attachments create bodies and mark them dirty, and rebuilding those dirties the filter, so
    // the filter comes last.
    resolveAttachments();
    rebuildDirtyBodies();
    rebuildFilter();
}

void Physics::Impl::prepareStep() {
    // Catches fields, scales and body properties that changed without an enable or disable, for
    // which refresh is not called.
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
        // A Rigidbody without a record is not being simulated. Its colliders go dormant and stay
        // out of Bullet; treating the missing body as none would turn them static.
        const bool dormant = owner && !body;
        if (rec->placed && rec->body == body && rec->dormant == dormant) {
            continue;
        }
        // unplace acts on the old body, so it runs before the link changes.
        if (rec->placed) unplace(*rec);
        rec->body = body;
        rec->dormant = dormant;
        place(*rec);
    }
}

void Physics::Impl::createBody(BodyRecord& rec) {
    // An empty placeholder: the body enters the world only in rebuildBody, which shapeDirty asks
    // for.
    rec.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rec.owner->mass_, nullptr, rec.compound.get());
    rec.body = std::make_unique<SteppedBody>(info);
    rec.body->setUserPointer(&rec);
    rec.body->setUserIndex(kBodyObject);
    // Without torque, angular velocity stays as it is (no gyroscopic term), which is what the
    // flight tuning assumes; the implicit term would also cost a tenth of the step.
    rec.body->setFlags(0);
    // Sleeping would need waking on every force and velocity set by code.
    rec.body->forceActivationState(DISABLE_DEACTIVATION);
    rec.shapeDirty = true;
}

void Physics::Impl::dropBody(BodyRecord& rec) {
    if (rec.body && rec.body->isInWorld()) {
        world.removeRigidBody(rec.body.get());
    }
    for (auto& c : colliders) {
        // Each collider of the body is detached here, so none keeps a pointer to the record freed
        // below; with placed false, resolveAttachments places them anew.
        if (c->body != &rec) continue;
        if (c->object) world.removeCollisionObject(c->object.get());
        c->object.reset();
        c->shape.reset();
        c->body = nullptr;
        c->placed = false;
        forgetTouches(c->owner);
    }
    std::erase_if(bodies, [&](const auto& b) { return b.get() == &rec; });
    filterDirty = true;
}

void Physics::Impl::place(ColliderRecord& rec) {
    rec.placed = true;
    // Counts as placed with nothing in Bullet, so resolveAttachments leaves it alone until its
    // attachment changes.
    if (rec.dormant) {
        return;
    }
    rec.built = currentKey(rec);
    if (rec.isPart()) {
        rec.body->shapeDirty = true;
        return;
    }
    rec.shape = makeShape(scaledShape(rec.built));
    rec.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *rec.object;
    object.setCollisionShape(rec.shape.get());
    object.setUserPointer(&rec);
    object.setUserIndex(kColliderObject);
    // With a body but not a part of it, the collider rides along as its own kinematic object, kept
    // awake so that Bullet refreshes its bounds; without a body it is static.
    const bool moving = rec.body != nullptr;
    const int response = rec.built.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    object.setCollisionFlags((moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                             response);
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
    rec.placed = false;
}

// ---- shapes and mass ----

// For a collider below its body's object: moves of the objects in between, else 0.
std::uint64_t Physics::Impl::relativeVersion(const ColliderRecord& rec, std::uint64_t version) {
    const Collider& c = *rec.owner;
    if (!rec.body || c.isTrigger || &c.gameObject() == &rec.body->owner->gameObject()) return 0;
    // Stays constant while both versions rise together: 12 - 9 and 13 - 10 are both 3. A move of
    // the child alone gives 13 - 9 = 4, so the key differs and the part is rebuilt.
    return version - rec.body->owner->transform().version();
}

ShapeKey Physics::Impl::currentKey(const ColliderRecord& rec) {
    const Collider& c = *rec.owner;
    const Transform& t = c.transform();
    return {c.shapeSize(), c.center, worldScale(t), c.isTrigger, relativeVersion(rec, t.version())};
}

// Whether currentKey would give the built key, without walking up for the world scale: every
// change to the scales above raises the version.
bool Physics::Impl::unchanged(const ColliderRecord& rec, std::uint64_t version) {
    const Collider& c = *rec.owner;
    const ShapeKey& built = rec.built;
    return version == rec.builtVersion && c.isTrigger == built.trigger && c.center == built.center &&
           c.shapeSize() == built.size && relativeVersion(rec, version) == built.relativeVersion;
}

btTransform Physics::Impl::shapePose(const ColliderRecord& rec) {
    const Transform& t = rec.owner->transform();
    const Quat rotation = t.rotation();
    // The offset is scaled, then rotated into the world: centre (1, 0, 0) at scale 2 on an
    // unrotated object at x = 10 lands at x = 12. The built values are used, so the pose fits the
    // shape Bullet holds.
    const Vec3 center = t.position() + rotation * Vec3::scale(rec.built.center, rec.built.scale);
    return btTransform(toBt(rotation), toBt(center));
}

btTransform Physics::Impl::partPose(const ColliderRecord& part, const BodyRecord& body) {
    if (&part.owner->gameObject() == &body.owner->gameObject()) {
        // On the body's own object the rotation is exactly identity, free of rounding, so the
        // exact isIdentity test in rebuildBody can succeed.
        return btTransform(btQuaternion::getIdentity(), toBt(Vec3::scale(part.built.center, part.built.scale)));
    }
    return poseOf(body.owner->transform()).inverse() * shapePose(part);
}

void Physics::Impl::checkShapes() {
    for (auto& rec : colliders) {
        if (!rec->placed || rec->dormant) continue;
        const std::uint64_t version = rec->owner->transform().version();
        if (unchanged(*rec, version)) continue;
        const ShapeKey key = currentKey(*rec);
        if (key == rec->built) {
            // The object moved but kept its shape; storing the version lets the next check take
            // the short path.
            rec->builtVersion = version;
            continue;
        }
        // A trigger switch changes how the collider is held, as part of a body or as an object of
        // its own, and its filter group, so it is placed anew.
        if (key.trigger != rec->built.trigger) {
            unplace(*rec);
            place(*rec);
        } else if (rec->object) {
            rebuildOwnShape(*rec, key);
        } else {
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
    // The new shape is attached before the old one is freed below, so the object never points at a
    // freed shape.
    rec.object->setCollisionShape(shape.get());
    rec.shape = std::move(shape);
    rec.object->setWorldTransform(shapePose(rec));
    rec.syncedVersion = rec.owner->transform().version();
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
        // Taken out while shape, mass and flags change; adding it again also picks the group for a
        // body that turned kinematic or dynamic.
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
        part->shape = makeShape(scaled);
        compound->addChildShape(partPose(*part, rec), part->shape.get());
        volumes.push_back(volumeOf(scaled));
    }
    rec.compound = std::move(compound);
    // Works on rec.compound and moves its children, so it follows the assignment and precedes the
    // identity test.
    updateMass(rec, volumes);
    // One part centred on the body with matching axes needs no compound, so the body uses its
    // shape directly. A part with an offset can qualify too, since the shift to the centre of mass
    // removes the offset.
    const bool single = rec.parts.size() == 1 && isIdentity(rec.compound->getChildTransform(0));
    body.setCollisionShape(single ? rec.parts[0]->shape.get() : rec.compound.get());

    Rigidbody& owner = *rec.owner;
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
    btVector3 inertia(mass * kDefaultInertiaPerKg, mass * kDefaultInertiaPerKg, mass * kDefaultInertiaPerKg);
    btTransform principal = btTransform::getIdentity();
    if (volumes.size() > 0) {
        principal = centreOnPrincipalAxes(*rec.compound, mass, volumes, inertia);
    }
    // Bullet treats zero inertia as infinite, so the body would not turn; the floor keeps tiny
    // shapes turning.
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
    // Set after setMassProps, which marks a massless body static in Bullet; flags was read before
    // that, so the mark is cleared again.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    owner.centerOfMass_ = fromBt(principal.getOrigin());
    // The local centre may have moved, so a world centre worked out from the old one no longer
    // counts.
    owner.worldCenterOfMassVersion_.reset();
    owner.inertiaRotation_ = fromBt(principal.getRotation());
    // A kinematic body keeps its computed inertia here, though Bullet was given zero.
    owner.inertia_ = fromBt(inertia);
}

}  // namespace outpost::engine
