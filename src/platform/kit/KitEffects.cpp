/*
 * Moves one shared marker to each reported impact and fires particle bursts of a fixed size.
 */
#include "platform/kit/KitEffects.hpp"

#include "platform/media/ParticleSystem.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

void KitEffects::awake() {
    if (!impactObj) impactObj = world().createObject("impactObj").ref();
}

void KitEffects::markImpact(Vec3 point, Vec3 normal) {
    // The count rises even if the marker has been destroyed, so it follows impacts reported, not
    // marker moves.
    ++impactCount_;
    if (impactObj) impactObj->transform().setPositionAndRotation(point, Quat::lookRotation(normal));
}

void KitEffects::emitRotated(ParticleSystem& system, Vec3 direction) {
    if (direction.sqrMagnitude() > 0.0f) system.transform().setRotation(Quat::lookRotation(direction));
    system.emit(kBurstParticles);
}

}  // namespace outpost::platform
