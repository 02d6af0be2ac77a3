/*
 * Counts bullet time down and takes damage through to death: when applyDamage reaches 0, die()
 * raises both flags at once and schedules restartLevel.
 */
#include "game/kit/KitPlayer.hpp"

#include <algorithm>

#include "engine/scene/World.hpp"

namespace outpost::game::kit {

void KitPlayer::update() {
    if (!bulletTimeActive) {
        return;
    }
    bulletTimeLeft_ -= time().unscaledDeltaTime;
    if (bulletTimeLeft_ <= 0.0f) {
        bulletTimeActive = false;
    }
}

void KitPlayer::heal(float amount) {
    if (hitPoints < 1.0f) {
        return;
    }
    hitPoints = std::min(hitPoints + amount, maximumHitPoints);
}

void KitPlayer::applyDamage(float amount) {
    // Both tests matter because hitPoints can be written from outside: dead_ keeps a second die()
    // from scheduling another reload, and a 0 written directly does not lead to die() here.
    if (dead_ || hitPoints <= 0.0f) {
        return;
    }
    hitPoints = std::max(hitPoints - amount, 0.0f);
    if (hitPoints <= 0.0f) {
        die();
    }
}

void KitPlayer::startBulletTime(float seconds) {
    if (bulletTimeActive) {
        return;
    }
    bulletTimeActive = true;
    bulletTimeLeft_ = seconds;
}

void KitPlayer::die() {
    dead_ = true;
    restarting = true;
    log("The player has died; the level restarts");
    invoke(&KitPlayer::restartLevel, restartDelay);
}

void KitPlayer::restartLevel() {
    engine::SceneManager& scenes = world().scenes();
    scenes.loadScene(scenes.activeScene().index);
}

}  // namespace outpost::game::kit
