/*
 * Takes a pickup on the fixed step in which the tagged player is within radius. giveTo decides
 * whether the gift is of use, and only when it returns true is the pickup's object destroyed.
 */
#include "platform/kit/KitPickup.hpp"

#include "platform/kit/KitPlayer.hpp"
#include "platform/kit/KitWeapon.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

void KitPickup::fixedUpdate() {
    GameObject* player = world().findWithTag(KitPlayer::kTag);
    if (!player || Vec3::distance(player->transform().position(), transform().position()) > radius) return;
    if (giveTo(*player)) world().destroy(gameObject());
}

void KitPickup::onCollisionEnter(const Collision& /*collision*/) { airdropGrounded = true; }

bool KitPickup::giveTo(GameObject& player) const {
    if (kind == Kind::Health) {
        auto* vitals = player.getComponent<KitPlayer>();
        if (!vitals || vitals->hitPoints < 1.0f || vitals->hitPoints >= vitals->maximumHitPoints) return false;
        vitals->heal(amount);
        return true;
    }
    auto* weapons = player.getComponentInChildren<KitWeaponSet>(true);
    KitWeapon* weapon = weapons ? weapons->weapon(weaponSlot) : nullptr;
    // A weaponSlot that is out of range or holds no weapon leaves the pickup lying, while a weapon
    // already carried still uses it up.
    if (!weapon) return false;
    weapon->haveWeapon = true;
    return true;
}

}  // namespace outpost::platform
