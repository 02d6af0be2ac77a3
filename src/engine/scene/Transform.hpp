#pragma once
// Position, rotation and scale of a scene object relative to its parent, and its place in
// the object tree. Children are kept in order, since scenes address them by index.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"

namespace outpost::engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return owner_; }

    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    [[nodiscard]] Quat localRotation() const {
        resolveLook();
        return localRotation_;
    }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    // An object without a parent stands where it is set, so reading its position works out
    // neither its world pose nor a pending look rotation. Always inline, as forward() below.
    [[nodiscard, gnu::always_inline]] Vec3 position() const {
        if (!parent_) return localPosition_;
        refreshWorldPose();
        return worldPosition_;
    }
    [[nodiscard]] Quat rotation() const {
        refreshWorldPose();
        return worldRotation_;
    }
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setPositionAndRotation(Vec3 p, Quat q);
    // As setPositionAndRotation(p, Quat::lookRotation(forward, up)), the rotation worked out
    // only once something reads it: a route's look-ahead marker and a held point are turned
    // every frame and hardly ever looked at. Under a parent it is worked out at once, as the
    // parent stands; lookAt likewise.
    void setPositionAndLookRotation(Vec3 p, Vec3 forward, Vec3 up = Vec3::up());
    [[nodiscard]] Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }

    // Always inline, as the flight model asks for them every step (see operator*(Quat, Vec3)).
    [[nodiscard, gnu::always_inline]] Vec3 forward() const { return rotation() * Vec3::forward(); }
    [[nodiscard, gnu::always_inline]] Vec3 right() const { return rotation() * Vec3::right(); }
    [[nodiscard, gnu::always_inline]] Vec3 up() const { return rotation() * Vec3::up(); }

    [[nodiscard]] Vec3 transformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 inverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    [[nodiscard]] Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    // Turns by Euler angles about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation() * Quat::euler(degrees)); }
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());

    [[nodiscard]] Transform* parent() const { return parent_; }
    // Re-parents, keeping the world pose when worldPositionStays.
    void setParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    // A descendant by a path of child names separated by '/', inactive ones included.
    [[nodiscard]] Transform* find(std::string_view path) const;
    [[nodiscard]] Transform& root();
    [[nodiscard]] bool isChildOf(const Transform& ancestor) const;

    // Rises whenever code sets the pose of this object or an ancestor; physics compares it
    // with what it last wrote to tell moves by code from its own.
    [[nodiscard]] std::uint64_t version() const { return version_ + (parent_ ? parent_->version() : 0); }

private:
    void touch() {
        ++version_;
        markWorldPoseStale();
    }
    // A stale object's descendants are stale too, so marking stops at the first stale one.
    void markWorldPoseStale();
    void refreshWorldPose() const {
        if (worldPoseStale_) computeWorldPose();
    }
    void computeWorldPose() const;
    // local carried up from first through its ancestors, in a loop that stays inline: poses are
    // worked out many times a step (see operator*(Quat, Vec3)).
    [[gnu::always_inline]] static Vec3 pointThrough(const Transform* first, Vec3 local);
    void resolveLook() const {
        if (lookPending_) computeLook();
    }
    void computeLook() const;
    // Without a parent: lookRotation(forward, up) becomes the rotation when something reads it.
    void lookLater(Vec3 forward, Vec3 up);

    GameObject& owner_;
    Vec3 localPosition_{};
    // Mutable only for a pending look rotation, which a read works out in place.
    mutable Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 0;
    // The world pose, kept until the object or an ancestor moves: sensors, rotors and physics
    // ask for the same poses several times a step.
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable bool worldPoseStale_ = true;
    // A look rotation set but not yet worked out into localRotation_.
    mutable bool lookPending_ = false;
    Vec3 lookForward_{};
    Vec3 lookUp_{};
};

}  // namespace outpost::engine
