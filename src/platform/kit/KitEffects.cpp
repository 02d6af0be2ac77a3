#include "platform/kit/KitEffects.hpp"

#include "platform/scene/World.hpp"

namespace outpost::platform {

void KitEffects::awake() {
    if (!impactObj) impactObj = world().createObject("impactObj").ref();
}

void KitEffects::markImpact(Vec3 point, Vec3 normal) {
    ++impactCount_;
    if (impactObj) impactObj->transform().setPositionAndRotation(point, Quat::lookRotation(normal));
}

}  // namespace outpost::platform
