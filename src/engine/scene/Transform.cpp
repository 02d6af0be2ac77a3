/*
 * Stores a pose relative to the parent and works out the world pose from it. World setters convert
 * into the parent's frame and store local values, ending in touch(); the world pose is cached
 * until it is marked stale. A look direction can stay pending, so the code here calls
 * resolveLook() before it reads localRotation_.
 */
#include "engine/scene/Transform.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"

namespace outpost::engine {

inline Vec3 Transform::pointThrough(const Transform* first, Vec3 local) {
    Vec3 p = local;
    for (const Transform* t = first; t; t = t->parent_) {
        t->resolveLook();
        // Scale, then rotate, then move: with scale 2, no rotation and position (10, 0, 0), the
        // point (1, 0, 0) becomes (12, 0, 0), now in the parent's frame.
        p = t->localPosition_ + t->localRotation_ * Vec3::scale(t->localScale_, p);
    }
    return p;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    // Drops an earlier pending look, which would otherwise overwrite q when resolved.
    lookPending_ = false;
    touch();
}

void Transform::computeLook() const {
    localRotation_ = Quat::lookRotation(lookForward_, lookUp_);
    lookPending_ = false;
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

void Transform::computeWorldPose() const {
    resolveLook();
    if (parent_) {
        worldPosition_ = pointThrough(parent_, localPosition_);
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
    }
    worldPoseStale_ = false;
}

void Transform::markWorldPoseStale() {
    // Relies on the descendants of a stale transform being stale already, so repeated moves don't
    // walk the subtree again.
    if (worldPoseStale_) return;
    worldPoseStale_ = true;
    for (Transform* child : children_) {
        child->markWorldPoseStale();
    }
}

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void Transform::setRotation(Quat q) { setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::setPositionAndLookRotation(Vec3 p, Vec3 forward, Vec3 up) {
    if (parent_) {
        setPositionAndRotation(p, Quat::lookRotation(forward, up));
        return;
    }
    setPosition(p);
    lookLater(forward, up);
}

void Transform::lookLater(Vec3 forward, Vec3 up) {
    lookForward_ = forward;
    lookUp_ = up;
    // The quaternion is computed only when needed, so several looks before the next read cost one
    // computation.
    lookPending_ = true;
    touch();
}

Vec3 Transform::transformPoint(Vec3 local) const { return pointThrough(this, local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    resolveLook();
    // Undoes the outermost ancestor first, then this position, rotation and scale: with position
    // (10, 0, 0), scale 2 and no rotation, (12, 0, 0) gives x = (12 - 10) / 2 = 1. An axis of zero
    // scale yields 0 instead of a division by zero.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation_.inverse() * (p - localPosition_);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 direction = worldTarget - position();
    if (direction.sqrMagnitude() <= 0.0f) return;
    if (parent_) {
        setRotation(Quat::lookRotation(direction, worldUp));
    } else {
        lookLater(direction, worldUp);
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // A descendant is refused as parent because it would close a loop, and the climbs along
    // parent_ would not end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    // Version and pose depend on the old ancestors, so they are read before relinking. If before
    // is 9 and the new sum is 4, version_ gains 6 and the sum becomes 10.
    const std::uint64_t before = version();
    Vec3 p = position();
    Quat q = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        // Keeps world position and rotation only; localScale_ stays as it is, so the size in the
        // world may change.
        setPositionAndRotation(p, q);
    }
    touch();
    // The new ancestors may have moved less than the old ones; the sum must still rise, or
    // readers that compare versions would miss the move.
    if (const std::uint64_t now = version(); now <= before) version_ += before + 1 - now;
    owner_.refreshActiveInHierarchy();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // Each step looks at direct children only: "arm/hand" takes the first child named "arm",
        // then its child "hand". An empty path returns this transform.
        auto it = std::find_if(node->children_.begin(), node->children_.end(),
                               [&](const Transform* c) { return c->owner_.name == name; });
        node = it == node->children_.end() ? nullptr : *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The climb starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace outpost::engine
