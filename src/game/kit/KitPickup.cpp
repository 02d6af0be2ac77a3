/*
 * Each physics step measures the distance to the tagged player and, within reach, tries to hand
 * over the contents; only a successful hand-over removes the pickup, so a refused one is tried
 * again on the next step.
 */
#include "game/kit/KitPickup.hpp"

#include "engine/scene/World.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"

namespace outpost::game::kit {

void KitPickup::fixedUpdate() {
    engine::GameObject* player = world().findWithTag(KitPlayer::kTag);
    if (!player || engine::Vec3::distance(player->transform().position(), transform().position()) > radius) return;
    if (giveTo(*player)) world().destroy(gameObject());
}

void KitPickup::onCollisionEnter(const engine::Collision& /*collision*/) { airdropGrounded = true; }

bool KitPickup::giveTo(engine::GameObject& player) const {
    if (kind == Kind::Health) {
        auto* vitals = player.getComponent<KitPlayer>();
        if (!vitals || vitals->hitPoints < 1.0f || vitals->hitPoints >= vitals->maximumHitPoints) return false;
        vitals->heal(amount);
        return true;
    }
    auto* weapons = player.getComponentInChildren<KitWeaponSet>(true);
    KitWeapon* weapon = weapons ? weapons->weapon(weaponSlot) : nullptr;
    if (!weapon) return false;
    // A weapon already carried is accepted too, so a duplicate pickup is used up without adding
    // anything.
    weapon->haveWeapon = true;
    return true;
}

}  // namespace outpost::game::kit
