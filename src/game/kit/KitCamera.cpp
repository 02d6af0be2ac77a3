/*
 * Keeps the view as two angles and rewrites both rotations from them after each change, so a
 * rotation set elsewhere on either transform lasts only until the next drag.
 */
#include "game/kit/KitCamera.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeaponSet.hpp"

namespace outpost::game::kit {

void KitCamera::start() {
    // Takes over the heading the player was placed with; otherwise the first apply would swing the
    // root to yaw 0.
    if (playerObj) yaw_ = playerObj->transform().eulerAngles().y;
    apply();
}

void KitCamera::turn(float dx, float dy) {
    // Yaw wraps: from 350, a 100 pixel drag at 0.2 degrees a pixel gives 10. Pitch stops at its
    // limit instead.
    yaw_ = engine::Mathf::repeat(yaw_ + dx * sensitivity, 360.0f);
    pitch_ = engine::Mathf::clamp(pitch_ + dy * sensitivity, -maxPitch, maxPitch);
    apply();
}

KitPlayer* KitCamera::player() const { return playerObj ? playerObj->getComponent<KitPlayer>() : nullptr; }

KitWeaponSet* KitCamera::weapons() const { return weaponObj ? weaponObj->getComponent<KitWeaponSet>() : nullptr; }

void KitCamera::apply() {
    if (playerObj) playerObj->transform().setRotation(engine::Quat::euler(0.0f, yaw_, 0.0f));
    // A positive turn about x tilts the view down, so looking up is a negative one.
    transform().setLocalRotation(engine::Quat::euler(-pitch_, 0.0f, 0.0f));
}

}  // namespace outpost::game::kit
