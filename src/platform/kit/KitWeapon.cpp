/*
 * Drives one weapon's cycle of cooldown, shot and reload from the input record. A shot goes from
 * shoot, which spends the bullet, through strike, which casts the ray, to deliverShot, which
 * applies the hit. A reload is under way as long as reloadLeft_ is above 0, and that blocks
 * shooting.
 */
#include "platform/kit/KitWeapon.hpp"

#include <algorithm>

#include "platform/kit/KitBodyPart.hpp"
#include "platform/kit/KitEffects.hpp"
#include "platform/kit/KitInput.hpp"
#include "platform/kit/KitLookup.hpp"
#include "platform/kit/KitMission.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

void KitWeapon::start() { bulletsLeft_ = settings.magazine; }

void KitWeapon::update() {
    const KitWeaponSet* owner = set();
    const float seconds = time().deltaTime;
    // Stopping at 0 drops the overshoot: with a fireInterval of 0.1 and frames of 0.03 seconds,
    // the next shot comes on the fourth frame, after 0.12 seconds.
    cooldown_ = std::max(cooldown_ - seconds, 0.0f);
    if (reloading()) {
        advanceReload(seconds);
        return;
    }
    // Checked after the reload, which therefore advances even when the set is not ready for input.
    if (!owner || !haveWeapon || !owner->ready()) return;
    const KitInput& input = *owner->input();
    if (input.reloadPress && bulletsLeft_ < settings.magazine) {
        startReload();
    } else if (input.fireHold && cooldown_ <= 0.0f) {
        if (bulletsLeft_ > 0) {
            shoot(*owner);
        } else {
            // Firing on empty only starts the reload; if fire is still held afterwards, shooting
            // resumes by itself.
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
    const Transform& from = bulletPos->transform();
    GameObject& copy = world().instantiate(bullet, from.position(), from.rotation());
    // Keeping the copy in the set is what makes the actionBulletRunning check above work for the
    // next death.
    if (owner) owner->actionBullet = copy.ref();
}

KitWeaponSet* KitWeapon::set() const { return keptInParent(*this, set_); }

void KitWeapon::startReload() {
    reloadLeft_ = settings.reloadSeconds;
    // With a reload time of 0, reloading() would stay false and update would never refill the
    // magazine, so it is filled here at once.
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
    --bulletsLeft_;
    cooldown_ = settings.fireInterval;
    strike(owner);
}

void KitWeapon::strike(const KitWeaponSet& owner) {
    const Vec3 origin = owner.aimOrigin();
    const Vec3 direction = owner.aimDirection();
    const auto hit = world().physics().raycast(origin, direction, settings.range);
    // Cleared before the hit is known, so a shot that strikes nothing does not keep the barrel
    // result of the one before.
    barrelHit = false;
    if (hit) deliverShot(*hit->collider, hit->point, hit->normal, origin, direction, settings.damage);
}

void KitWeapon::deliverShot(Collider& struck, Vec3 point, Vec3 normal, Vec3 origin, Vec3 direction, float damage) {
    const KitWeaponSet* owner = set();
    if (KitEffects* effects = owner ? owner->effects() : world().findObjectOfType<KitEffects>()) {
        effects->markImpact(point, normal);
    }
    // Set before the damage is dealt, because the hit can kill, and a showAction called during
    // that death reads barrelHit for this shot.
    barrelHit = struck.gameObject().tag == kBarrelTag;
    if (auto* part = struck.gameObject().getComponent<KitBodyPart>()) {
        KitPlayer* shooter = owner ? owner->player() : nullptr;
        part->ApplyDamage(damage, direction, origin, shooter ? &shooter->transform() : nullptr, true, false);
    }
}

}  // namespace outpost::platform
