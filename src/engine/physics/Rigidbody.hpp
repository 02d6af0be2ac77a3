#pragma once
// A body that the physics world moves: mass, drag, gravity, forces and velocities. Its shape
// is the compound of the colliders on its object and on descendants that have no Rigidbody of
// their own; without colliders it has a small default inertia. Forces added between steps
// accumulate and act on the next physics step.

#include <cstdint>
#include <optional>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {

enum class ForceMode {
    Force,           // newtons, scaled by the step length and the mass
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton seconds, scaled by the mass
    VelocityChange,  // metres per second, whatever the mass
};

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    [[nodiscard]] float mass() const { return mass_; }
    void setMass(float mass);
    // Velocity is multiplied by 1 / (1 + drag * dt) after every step; angular drag likewise.
    [[nodiscard]] float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag) { angularDrag_ = angularDrag; }
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity) { useGravity_ = useGravity; }
    // A kinematic body ignores forces and follows its transform, pushing dynamic bodies aside.
    [[nodiscard]] bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    // World frame; angular velocity in radians per second. Both read as of the last step.
    [[nodiscard]] Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity) { velocity_ = velocity; }
    [[nodiscard]] Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity) { angularVelocity_ = angularVelocity; }

    // World-frame force (or torque) through the centre of mass. Inline, with
    // addForceAtPosition, as rotors push every step (see operator*(Quat, Vec3)).
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force) {
        accumulate(mode, scalesWithMass(mode) ? force * mass_ : force, force_, impulse_);
    }
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force) {
        accumulate(mode, scalesWithMass(mode) ? inertiaTimes(torque) : torque, torque_, angularImpulse_);
    }
    // Force in the body's own frame.
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    // A force applied at a world point off the centre of mass also turns the body.
    [[gnu::always_inline]] void addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force) {
        addForce(force, mode);
        addTorque(Vec3::cross(worldPosition - worldCenterOfMass(), force), mode);
    }

    [[nodiscard]] Vec3 worldCenterOfMass() const;
    // Principal moments of inertia (kg m²), about axes turned by inertiaTensorRotation() from
    // the body's own frame.
    [[nodiscard]] Vec3 inertiaTensor() const;
    [[nodiscard]] Quat inertiaTensorRotation() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;

    // Whether the mode's amount is per unit of mass (or inertia), and so is scaled by it.
    static bool scalesWithMass(ForceMode mode) {
        return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    }
    // Adds amount to what the next step applies over its length, or at once for an impulse or a
    // velocity change.
    static void accumulate(ForceMode mode, Vec3 amount, Vec3& overStep, Vec3& atOnce) {
        (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? atOnce : overStep) += amount;
    }
    // The world-frame torque that gives angular acceleration (or velocity change) a.
    [[nodiscard]] Vec3 inertiaTimes(Vec3 a) const;
    void refreshShape() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool propsChanged_ = false;
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    Vec3 force_{};
    Vec3 torque_{};
    Vec3 impulse_{};
    Vec3 angularImpulse_{};
    // Mass properties of the current shape, written by the physics world.
    Vec3 centerOfMass_{};
    Vec3 inertia_{};
    Quat inertiaRotation_{};
    // worldCenterOfMass() as of the transform version it was computed at; reset when the
    // mass properties change.
    mutable Vec3 worldCenterOfMass_{};
    mutable std::optional<std::uint64_t> worldCenterOfMassVersion_;
    Physics::BodyRecord* record_ = nullptr;
};

}  // namespace outpost::engine
