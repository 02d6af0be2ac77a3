#include "platform/kit/KitNpcDamage.hpp"

#include "platform/kit/KitMission.hpp"
#include "platform/kit/KitNpcAi.hpp"
#include "platform/media/AudioSource.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

void KitNpcDamage::applyDamage(float damage, Vec3 attackDir, Vec3 /*attackerPos*/, Transform* /*attacker*/,
                               bool /*isPlayer*/, bool /*isExplosion*/, Rigidbody* hitBody, float bodyForce) {
    current() = makeRef(*this);
    if (!dead_) {
        hitPoints -= damage;
        if (hitPoints > 0.0f) {
            if (auto* ai = getComponent<KitNpcAi>()) ai->alert();
            return;
        }
        die(attackDir);
    }
    if (hitBody && !hitBody->isKinematic()) {
        hitBody->addForce(attackDir.normalized() * bodyForce, ForceMode::Impulse);
    }
}

void KitNpcDamage::die(Vec3 attackDir) {
    dead_ = true;
    if (auto* ai = getComponent<KitNpcAi>()) ai->setEnabled(false);
    if (auto* mission = world().findObjectOfType<KitMission>()) mission->NPCDeath();
    if (auto* source = getComponent<AudioSource>(); source && dieSound) source->playOneShot(*dieSound);
    dropPickup();
    // The body falls after the hit has been handled, so whoever delivered it still finds the
    // struck part where the shot met it.
    fallAxis_ = Vec3::cross(Vec3::up(), Vec3::projectOnPlane(attackDir, Vec3::up()));
    invoke(&KitNpcDamage::fall, 0.0f);
    world().destroy(gameObject(), corpseSeconds);
}

void KitNpcDamage::dropPickup() {
    if (drop) world().instantiate(drop, transform().position(), Quat::identity());
}

void KitNpcDamage::fall() {
    // Tipping about the level axis across the shot's path lays the body down away from it.
    if (fallAxis_.sqrMagnitude() > 1e-8f) {
        transform().setRotation(Quat::angleAxis(90.0f, fallAxis_) * transform().rotation());
    }
}

}  // namespace outpost::platform
