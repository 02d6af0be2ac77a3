/*
 * Runs a weapon's firing and reloading on two countdowns, cooldown_ and reloadLeft_, and carries a
 * shot from the trigger to its target. update() chooses between advancing a reload, starting one
 * and shooting; a shot passes through shoot() and strike() to deliverShot(), which marks the
 * impact, sends the tracer and hands damage to a body part. showAction() reads the barrelHit that
 * the last shot left, so it has to run before the next shot.
 */
#include "game/kit/KitWeapon.hpp"

#include <algorithm>

#include "engine/media/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitBodyPart.hpp"
#include "game/kit/KitEffects.hpp"
#include "game/kit/KitInput.hpp"
#include "game/kit/KitLookup.hpp"
#include "game/kit/KitMission.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeaponSet.hpp"

namespace outpost::game::kit {

void KitWeapon::start() { bulletsLeft_ = settings.magazine; }

void KitWeapon::update() {
    const KitWeaponSet* owner = set();
    const float seconds = time().deltaTime;
    cooldown_ = std::max(cooldown_ - seconds, 0.0f);
    // Both countdowns come before the ownership and ready tests, so cooling down and reloading go
    // on while the set is not ready.
    if (reloading()) {
        advanceReload(seconds);
        return;
    }
    if (!owner || !haveWeapon || !owner->ready()) return;
    const KitInput& input = *owner->input();
    if (input.reloadPress && bulletsLeft_ < settings.magazine) {
        startReload();
    } else if (input.fireHold && cooldown_ <= 0.0f) {
        if (bulletsLeft_ > 0) {
            shoot(*owner);
        } else {
            startReload();
        }
    }
}

void KitWeapon::showAction() {
    const auto* mission = world().findObjectOfType<KitMission>();
    if (!mission || mission->enemiesRemaining() > 0 || barrelHit || !bullet || !bulletPos) return;
    KitWeaponSet* owner = set();
    // A death while the finishing shot flies (one more enemy than the count) must not start
    // a second camera over the first.
    if (owner && owner->actionBulletRunning()) return;
    const engine::Transform& from = bulletPos->transform();
    engine::GameObject& copy = world().instantiate(bullet, from.position(), from.rotation());
    if (owner) owner->actionBullet = copy.ref();
}

KitWeaponSet* KitWeapon::set() const { return keptInParent(*this, set_); }

void KitWeapon::sound(const std::optional<engine::AudioClip>& clip) {
    auto* source = getComponent<engine::AudioSource>();
    if (clip && source) source->playOneShot(*clip);
}

void KitWeapon::startReload() {
    sound(reloadSound);
    reloadLeft_ = settings.reloadSeconds;
    // A reload time of 0 leaves reloading() false, so update() would not advance it; the magazine
    // is filled here at once instead.
    if (reloadLeft_ <= 0.0f) advanceReload(0.0f);
}

void KitWeapon::advanceReload(float seconds) {
    reloadLeft_ -= seconds;
    if (reloadLeft_ <= 0.0f) {
        reloadLeft_ = 0.0f;
        bulletsLeft_ = settings.magazine;
    }
}

void KitWeapon::shoot(const KitWeaponSet& owner) {
    sound(shotSound);
    --bulletsLeft_;
    // Time past the interval is not carried over: with an interval of 0.1 s and frames of 0.04 s
    // the counter goes 0.06, 0.02, 0, so shots come every 0.12 s.
    cooldown_ = settings.fireInterval;
    strike(owner);
}

void KitWeapon::strike(const KitWeaponSet& owner) {
    const engine::Vec3 origin = owner.aimOrigin();
    const engine::Vec3 direction = owner.aimDirection();
    const auto hit = world().physics().raycast(origin, direction, settings.range);
    // Cleared before the hit test so that a miss does not keep the result of an earlier shot.
    barrelHit = false;
    if (hit) deliverShot(*hit->collider, hit->point, hit->normal, origin, direction, settings.damage);
}

void KitWeapon::deliverShot(engine::Collider& struck, engine::Vec3 point, engine::Vec3 normal, engine::Vec3 origin,
                            engine::Vec3 direction, float damage) {
    const KitWeaponSet* owner = set();
    if (KitEffects* effects = owner ? owner->effects() : world().findObjectOfType<KitEffects>()) {
        effects->markImpact(point, normal);
    }
    if (simpleBullet) {
        const engine::Vec3 muzzle = bulletPos ? bulletPos->transform().position() : origin;
        world().instantiate(simpleBullet, muzzle, engine::Quat::lookRotation(point - muzzle));
    }
    // Set before the body part takes the hit, so whatever that hit sets off already reads this
    // shot's result.
    barrelHit = struck.gameObject().tag == kBarrelTag;
    if (auto* part = struck.gameObject().getComponent<KitBodyPart>()) {
        KitPlayer* shooter = owner ? owner->player() : nullptr;
        part->ApplyDamage(damage, direction, origin, shooter ? &shooter->transform() : nullptr, true, false);
    }
}

}  // namespace outpost::game::kit
