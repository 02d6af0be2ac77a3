/*
 * Looks up its target on enable, keeping the earlier one if no object has the tag, then places and
 * turns the camera on each update while the target lives.
 */
#include "engine/media/CameraFollow.hpp"

#include "engine/scene/World.hpp"

namespace outpost::engine {

using engine::Vec3;

void CameraFollow::onEnable() {
    if (engine::GameObject* target = world().findWithTag(kTargetTag)) TargetObject = target->ref();
}

void CameraFollow::update() {
    if (!TargetObject) return;
    const Vec3 target = TargetObject->transform().position();
    const Vec3 current = transform().position();
    const Vec3 look = useFixedLookDirection ? fixedLookDirection : target - current;
    const Vec3 back = look.normalized() * followDistance;
    // Height comes from followHeight alone; back.y is left out.
    const Vec3 wanted{target.x - back.x, target.y + followHeight, target.z - back.z};
    // At deltaTime 0.02 and smoothSpeed 5, a tenth of the remaining way is covered.
    const Vec3 next = smoothedFollow ? current + (wanted - current) * (time().deltaTime * smoothSpeed) : wanted;
    transform().setPosition(next);
    const Vec3 toTarget = target - next;
    if (toTarget.sqrMagnitude() > 0.0f) transform().setRotation(engine::Quat::lookRotation(toTarget.normalized()));
}

}  // namespace outpost::engine
