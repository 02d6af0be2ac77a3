/*
 * Keeps a body's settings, turns forces given in the body's frame into world ones, and derives
 * mass properties for the current pose. The physics world writes the centre of mass and inertia,
 * so their getters call refreshShape() first. setMass() and setKinematic() only raise
 * propsChanged_ to mark the change.
 */
#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::engine {

namespace {

// Bullet reads zero mass as static; a body always keeps some.
constexpr float kMinMass = 1e-7f;

}  // namespace

Rigidbody::~Rigidbody() {
    if (record_) world().physics().removeBody(*this);
}

void Rigidbody::setMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    propsChanged_ = true;
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ != kinematic) {
        kinematic_ = kinematic;
        propsChanged_ = true;
    }
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
    addForce(transform().rotation() * localForce, mode);
}

void Rigidbody::addRelativeTorque(Vec3 localTorque, ForceMode mode) {
    addTorque(transform().rotation() * localTorque, mode);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    refreshShape();
    // Kept for the pose it was computed at: rotors push at it several times a step.
    const Transform& t = transform();
    // An empty stored version equals no number, so the first call, or one after a reset, always
    // computes.
    const std::uint64_t version = t.version();
    if (worldCenterOfMassVersion_ != version) {
        worldCenterOfMass_ = t.position() + t.rotation() * centerOfMass_;
        worldCenterOfMassVersion_ = version;
    }
    return worldCenterOfMass_;
}

Vec3 Rigidbody::inertiaTensor() const {
    refreshShape();
    return inertia_;
}

Quat Rigidbody::inertiaTensorRotation() const {
    refreshShape();
    return inertiaRotation_;
}

void Rigidbody::onEnable() { world().physics().addBody(*this); }

void Rigidbody::onDisable() { world().physics().removeBody(*this); }

Vec3 Rigidbody::inertiaTimes(Vec3 a) const {
    refreshShape();
    // In the principal axes each component is simply multiplied by its own moment: with no
    // rotation and moments (2, 3, 4), a = (0, 1, 0) gives the torque (0, 3, 0).
    const Quat axes = transform().rotation() * inertiaRotation_;
    return axes * Vec3::scale(inertia_, axes.inverse() * a);
}

void Rigidbody::refreshShape() const { world().physics().refreshStructure(); }

}  // namespace outpost::engine
