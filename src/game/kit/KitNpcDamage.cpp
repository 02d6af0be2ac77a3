#include "game/kit/KitNpcDamage.hpp"

#include "engine/media/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitMission.hpp"
#include "game/kit/KitNpcAi.hpp"

namespace outpost::game::kit {

void KitNpcDamage::applyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 /*attackerPos*/,
                               engine::Transform* /*attacker*/, bool /*isPlayer*/, bool /*isExplosion*/,
                               engine::Rigidbody* hitBody, float bodyForce) {
    current() = engine::makeRef(*this);
    if (!dead_) {
        hitPoints -= damage;
        if (hitPoints > 0.0f) {
            if (auto* ai = getComponent<KitNpcAi>()) ai->alert();
            return;
        }
        die(attackDir);
    }
    if (hitBody && !hitBody->isKinematic()) {
        hitBody->addForce(attackDir.normalized() * bodyForce, engine::ForceMode::Impulse);
    }
}

void KitNpcDamage::die(engine::Vec3 attackDir) {
    dead_ = true;
    if (auto* ai = getComponent<KitNpcAi>()) ai->setEnabled(false);
    if (auto* mission = world().findObjectOfType<KitMission>()) mission->NPCDeath();
    if (auto* source = getComponent<engine::AudioSource>(); source && dieSound) source->playOneShot(*dieSound);
    dropPickup();
    // The body falls after the hit has been handled, so whoever delivered it still finds the
    // struck part where the shot met it.
    fallAxis_ = engine::Vec3::cross(engine::Vec3::up(), engine::Vec3::projectOnPlane(attackDir, engine::Vec3::up()));
    invoke(&KitNpcDamage::fall, 0.0f);
    world().destroy(gameObject(), corpseSeconds);
}

void KitNpcDamage::dropPickup() {
    if (drop) world().instantiate(drop, transform().position(), engine::Quat::identity());
}

void KitNpcDamage::fall() {
    // Tipping about the level axis across the shot's path lays the body down away from it.
    if (fallAxis_.sqrMagnitude() > 1e-8f) {
        transform().setRotation(engine::Quat::angleAxis(90.0f, fallAxis_) * transform().rotation());
    }
}

}  // namespace outpost::game::kit
