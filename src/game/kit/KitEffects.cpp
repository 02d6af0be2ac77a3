/*
 * Moves one marker to each reported impact and fires particle bursts along a given direction.
 */
#include "game/kit/KitEffects.hpp"

#include "engine/media/ParticleSystem.hpp"
#include "engine/scene/World.hpp"

namespace outpost::game::kit {

void KitEffects::awake() {
    if (!impactObj) impactObj = world().createObject("impactObj").ref();
}

void KitEffects::markImpact(engine::Vec3 point, engine::Vec3 normal) {
    // Counted before the marker test, so the count still rises when the marker is gone.
    ++impactCount_;
    if (impactObj) impactObj->transform().setPositionAndRotation(point, engine::Quat::lookRotation(normal));
}

void KitEffects::emitRotated(engine::ParticleSystem& system, engine::Vec3 direction) {
    // A zero vector gives lookRotation no direction to face, so only the turn is skipped.
    if (direction.sqrMagnitude() > 0.0f) system.transform().setRotation(engine::Quat::lookRotation(direction));
    system.emit(kBurstParticles);
}

}  // namespace outpost::game::kit
