// The step (transforms in, Bullet's step, poses out), the Physics facade, its layers and the registration.
#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Transform.hpp"

namespace outpost::engine {

// ---- the step ----

void Physics::Impl::pushObjects() {
    for (auto& rec : colliders) {
        // Parts of a body and dormant colliders have no object of their own; what remains is
        // static colliders and triggers riding on bodies.
        if (!rec->object) continue;
        const std::uint64_t version = rec->owner->transform().version();
        if (version == rec->syncedVersion) continue;
        rec->syncedVersion = version;
        rec->object->setWorldTransform(shapePose(*rec));
        // Static objects sleep, so Bullet would not refresh these bounds by itself.
        world.updateSingleAabb(rec->object.get());
    }
}

void Physics::Impl::pushBodies(Vec3 gravity) {
    for (auto& rec : bodies) {
        Rigidbody& owner = *rec->owner;
        btRigidBody& body = *rec->body;
        const std::uint64_t version = owner.transform().version();
        // A differing version means code moved the transform since the last pull; otherwise
        // Bullet's own pose stands, unrounded by a trip through the transform.
        if (version != rec->syncedVersion) {
            rec->syncedVersion = version;
            btTransform pose = poseOf(owner.transform());
            // Bullet's body frame sits at the centre of mass along the principal axes, so the
            // object's pose is taken there through principal; pullBodies undoes it with
            // principalInverse.
            if (!rec->principalIsIdentity) pose = pose * rec->principal;
            // A kinematic body keeps its previous pose so Bullet can derive its velocity.
            if (rec->kinematic) {
                body.setWorldTransform(pose);
            } else {
                body.setCenterOfMassTransform(pose);
            }
        }
        if (!rec->kinematic) {
            // Velocities are written before the impulses, which add to them at once; the forces
            // act only during the step. stepStartVelocity therefore includes the impulses but
            // neither gravity nor other forces.
            body.setLinearVelocity(toBt(owner.velocity_));
            body.setAngularVelocity(toBt(owner.angularVelocity_));
            body.applyCentralImpulse(toBt(owner.impulse_));
            body.applyTorqueImpulse(toBt(owner.angularImpulse_));
            // Gravity times mass gives the same acceleration at any mass: 2 kg at -9.81 gets
            // -19.62 N.
            const Vec3 force = owner.useGravity_ ? owner.force_ + gravity * owner.mass_ : owner.force_;
            body.applyCentralForce(toBt(force));
            body.applyTorque(toBt(owner.torque_));
            rec->stepStartVelocity = fromBt(body.getLinearVelocity());
        }
        // Cleared for kinematic bodies too, so nothing piles up to be released when one turns
        // dynamic.
        owner.force_ = owner.torque_ = owner.impulse_ = owner.angularImpulse_ = Vec3{};
    }
}

void Physics::Impl::pullBodies(float dt) {
    for (auto& rec : bodies) {
        Rigidbody& owner = *rec->owner;
        const btRigidBody& body = *rec->body;
        if (rec->kinematic) {
            // Code moves a kinematic body, so its transform is left alone and only the velocity
            // Bullet derived from its poses is read.
            owner.velocity_ = fromBt(body.getLinearVelocity());
            owner.angularVelocity_ = fromBt(body.getAngularVelocity());
            continue;
        }
        btTransform pose = body.getWorldTransform();
        if (!rec->principalIsIdentity) pose = pose * rec->principalInverse;
        Transform& transform = owner.transform();
        transform.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
        // Writing the pose raises the version; storing it keeps the next pushBodies from taking
        // this for a move by code.
        rec->syncedVersion = transform.version();
        // Drag divides, so a large value slows the body without reversing it: drag 5 at 0.02 s
        // leaves 1/1.1, about 0.91 of the velocity.
        owner.velocity_ = fromBt(body.getLinearVelocity()) * (1.0f / (1.0f + owner.drag_ * dt));
        owner.angularVelocity_ = fromBt(body.getAngularVelocity()) * (1.0f / (1.0f + owner.angularDrag_ * dt));
    }
}

// ---- Physics ----

Physics::Physics(World& /*world*/) : impl_(std::make_unique<Impl>()) {
    layerNames_[kDefaultLayer] = "Default";
    layerNames_[kTransparentFxLayer] = "TransparentFX";
    layerNames_[kIgnoreRaycastLayer] = "Ignore Raycast";
    layerNames_[kWaterLayer] = "Water";
    layerNames_[kUiLayer] = "UI";
}

Physics::~Physics() = default;

void Physics::step(float seconds) {
    Impl& impl = *impl_;
    // Has to come first: it creates the Bullet bodies that pushBodies dereferences.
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
    structureDirty_ = false;
    impl_->refresh();
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    auto& pairs = impl_->ignoredColliders;
    // Ordering the pair makes (a, b) and (b, a) one entry, and inserting at the lower bound keeps
    // the list sorted for the binary search.
    const ColliderPair key = ordered<Collider>(&a, &b);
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
        // Unnamed layers hold empty strings, so an empty name must not match one.
        if (!name.empty() && layerNames_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view Physics::layerToName(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return {};
    return layerNames_[static_cast<std::size_t>(layer)];
}

int Physics::addLayer(std::string name) {
    if (name.empty()) return -1;
    if (const int existing = nameToLayer(name); existing >= 0) return existing;
    // User names start at layer 8, so layers 3, 6 and 7 stay unnamed.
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
    structureDirty_ = true;
}

void Physics::removeBody(Rigidbody& body) {
    BodyRecord* rec = body.record_;
    if (!rec) return;
    // Cleared first, as dropBody destroys the record.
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
    // unplace needs the record and its body link, so the record is erased last.
    if (rec->placed) impl_->unplace(*rec);
    impl_->forgetTouches(&collider);
    std::erase_if(impl_->colliders, [&](const auto& c) { return c.get() == rec; });
    structureDirty_ = true;
}

void Physics::forgetCollider(Collider& collider) {
    std::erase_if(impl_->ignoredColliders,
                  [&](const ColliderPair& p) { return p.first == &collider || p.second == &collider; });
    impl_->filterDirty = true;
}

}  // namespace outpost::engine
