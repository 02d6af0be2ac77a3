/*
 * Keeps yaw and pitch as the source of truth and rewrites both the player root's and the camera's
 * rotation from them after each change.
 */
#include "platform/kit/KitCamera.hpp"

#include "platform/core/Mathf.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::platform {

void KitCamera::start() {
    // Adopts the heading the root was placed with; otherwise apply() would turn it to yaw 0.
    if (playerObj) yaw_ = playerObj->transform().eulerAngles().y;
    apply();
}

void KitCamera::turn(float dx, float dy) {
    // Yaw wraps while pitch stops at its limit: from 350, a 100 pixel drag at 0.2 gives 370,
    // stored as 10.
    yaw_ = Mathf::repeat(yaw_ + dx * sensitivity, 360.0f);
    pitch_ = Mathf::clamp(pitch_ + dy * sensitivity, -maxPitch, maxPitch);
    apply();
}

KitPlayer* KitCamera::player() const { return playerObj ? playerObj->getComponent<KitPlayer>() : nullptr; }

KitWeaponSet* KitCamera::weapons() const { return weaponObj ? weaponObj->getComponent<KitWeaponSet>() : nullptr; }

void KitCamera::apply() {
    if (playerObj) playerObj->transform().setRotation(Quat::euler(0.0f, yaw_, 0.0f));
    // A positive turn about x tilts the view down, so looking up is a negative one.
    transform().setLocalRotation(Quat::euler(-pitch_, 0.0f, 0.0f));
}

}  // namespace outpost::platform
