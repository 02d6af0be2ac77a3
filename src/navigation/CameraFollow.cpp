/*
 * Looks up the tagged target only when enabled, then each frame moves the camera relative to it
 * and turns to face it; without a target the camera stays put.
 */
#include "navigation/CameraFollow.hpp"

#include "platform/scene/World.hpp"

namespace outpost::navigation {

using platform::Vec3;

void CameraFollow::onEnable() {
    if (platform::GameObject* target = world().findWithTag(kTargetTag)) TargetObject = target->ref();
}

void CameraFollow::update() {
    if (!TargetObject) return;
    const Vec3 target = TargetObject->transform().position();
    const Vec3 current = transform().position();
    const Vec3 look = useFixedLookDirection ? fixedLookDirection : target - current;
    const Vec3 back = look.normalized() * followDistance;
    // The slope of back is dropped, so a fixed look of (1, 1, 1) with distance 5 backs off about
    // 2.89 on x and z.
    const Vec3 wanted{target.x - back.x, target.y + followHeight, target.z - back.z};
    const Vec3 next = smoothedFollow ? current + (wanted - current) * (time().deltaTime * smoothSpeed) : wanted;
    transform().setPosition(next);
    const Vec3 toTarget = target - next;
    // A camera exactly on the target has no direction to face and keeps its rotation.
    if (toTarget.sqrMagnitude() > 0.0f) transform().setRotation(platform::Quat::lookRotation(toTarget.normalized()));
}

}  // namespace outpost::navigation
