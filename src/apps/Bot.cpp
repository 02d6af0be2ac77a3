/*
 * Plays the game without a person, taking one decision on each act() call from what the world
 * holds at that moment. Control runs from bookkeeping (head shots, bullet camera, revive panel) to
 * a check that the player can be steered, and then to shooting the nearest enemy in sight or
 * walking towards a goal. Its output goes through InputControl, the joystick and KitCamera::turn.
 * The members carried between calls are the answered revive, the progress timer and the records of
 * head shots and the bullet camera.
 */
#include "apps/Bot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/InputControl.hpp"
#include "combat/LocationDamage.hpp"
#include "combat/actionBulletScript.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/kit/KitCamera.hpp"
#include "platform/kit/KitNpcAi.hpp"
#include "platform/kit/KitNpcDamage.hpp"
#include "platform/kit/KitPickup.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/kit/KitWeapon.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/kit/OnScreenStick.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "shell/gamePlayManager.hpp"
#include "shell/ropeOff.hpp"

namespace outpost::apps {

namespace {

using combat::InputControl;
using combat::LocationDamage;
using platform::KitCamera;
using platform::Vec3;
using platform::Mathf::kRad2Deg;

KitCamera* cameraOf(const InputControl& input) { return input.gameObject().getComponentInChildren<KitCamera>(); }

// Drags the view so that it looks at point (level when level is set).
void look(KitCamera& camera, Vec3 point, bool level) {
    const Vec3 d = point - camera.transform().position();
    // Yaw runs from +z towards +x, hence x as the first argument: d = (5, 0, 0) gives 90 degrees
    // and d = (0, 0, 5) gives 0.
    const float yaw = std::atan2(d.x, d.z) * kRad2Deg;
    const float pitch = level ? 0.0f : std::atan2(d.y, std::hypot(d.x, d.z)) * kRad2Deg;
    // The lower bound keeps a sensitivity of zero from dividing by zero. At 0.5, a turn of 10
    // degrees becomes a drag of 20.
    const float perPixel = std::max(camera.sensitivity, 1e-3f);
    // Yaw wraps round, so its difference goes through deltaAngle; pitch comes from a non-negative
    // horizontal distance, stays within 90 degrees of level and can be subtracted directly.
    camera.turn(platform::Mathf::deltaAngle(camera.yaw(), yaw) / perPixel, (pitch - camera.pitch()) / perPixel);
}

// The head first: it pays for a close kill and takes the most damage.
std::vector<LocationDamage*> partsHeadFirst(const platform::KitNpcDamage& npc) {
    auto parts = npc.gameObject().getComponentsInChildren<LocationDamage>();
    std::stable_partition(parts.begin(), parts.end(), [](const LocationDamage* p) { return p->headShot.has_value(); });
    return parts;
}

}  // namespace

// The first three steps come before the control check, so they also run while the player is dead,
// the mission is over or time stands still.
void Bot::act() {
    countHeadShots();
    watchBulletCamera();
    answerRevive();
    InputControl* input = InputControl::instance().get();
    KitCamera* camera = input ? cameraOf(*input) : nullptr;
    if (!camera || !inControl()) {
        // Without this, a fire() from an earlier call could outlast the loss of control.
        if (input) input->stop_fire();
        return;
    }
    const auto target = nearestVisibleEnemy(camera->transform().position());
    // Runs ahead of the aiming and walking branches, because both need it.
    reload(*input, target.has_value());
    if (!target) {
        input->stop_fire();
        roam(*input, *camera);
        return;
    }
    look(*camera, *target, false);
    // Holding fire until the enemy is close enough for a head shot also pays the rewards.
    if (Vec3::distance(camera->transform().position(), *target) < kFiringRange) {
        // Lets go of the stick, so that the walk begun by an earlier call does not go on during
        // the shooting.
        if (input->joystick) input->joystick->eventOff();
        input->fire();
    } else {
        input->stop_fire();
        walkForward(*input, camera->transform().position());
    }
}

bool Bot::inControl() const {
    const auto* handOver = shell::ropeOff::instance().get();
    const auto* mission = shell::gamePlayManager::instance().get();
    const auto* player = world_.findObjectOfType<platform::KitPlayer>();
    return handOver && handOver->Isstart && mission && !mission->IsLevelComplete && !mission->IsLevelFailed && player &&
           !player->dead() && world_.time().timeScale > 0.0f;
}

// Accepts each showing of the panel once: if it stays up for three calls, only the first calls
// watchVideo(). A call that finds it hidden clears the flag, so the next showing is answered
// again.
void Bot::answerRevive() {
    shell::gamePlayManager* mission = shell::gamePlayManager::instance().get();
    const bool offered = mission && platform::isShown(mission->rewardedpanel);
    if (offered && !reviveAnswered_) mission->watchVideo();
    reviveAnswered_ = offered;
}

// An NPC competes with one part only, its first visible one in head-first order. With its head at
// 12 m and its chest at 11.8 m, both in view, it offers the head at 12 m and still beats another
// NPC at 12.5 m.
std::optional<Vec3> Bot::nearestVisibleEnemy(Vec3 eye) const {
    std::optional<Vec3> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto* npc : world_.findObjectsOfType<platform::KitNpcDamage>()) {
        if (npc->dead()) continue;
        for (const LocationDamage* part : partsHeadFirst(*npc)) {
            const Vec3 at = part->transform().position();
            if (!visible(eye, *part)) continue;
            if (const float distance = Vec3::distance(eye, at); distance < nearestDistance) {
                nearest = at;
                nearestDistance = distance;
            }
            break;
        }
    }
    return nearest;
}

// Any part of the same NPC may stop the ray, so an arm in front of the head does not hide it,
// while a collider without LocationDamage does. The extra unit of length lets the ray reach past
// the part's own position.
bool Bot::visible(Vec3 eye, const LocationDamage& part) const {
    const Vec3 toPart = part.transform().position() - eye;
    const auto hit = world_.physics().raycast(eye, toPart.normalized(), toPart.magnitude() + 1.0f);
    if (!hit) return false;
    const auto* struck = hit->collider->gameObject().getComponent<LocationDamage>();
    return struck && struck->AIComponent == part.AIComponent;
}

// A hurt player is sent to the nearest health pickup even when an enemy is closer; enemies count
// only if no such pickup exists. Distances are straight lines that ignore walls, which is why
// walkForward() has to notice being stuck.
std::optional<Vec3> Bot::walkGoal(Vec3 from) const {
    const auto* player = world_.findObjectOfType<platform::KitPlayer>();
    const bool hurt = player && player->hitPoints < kHurtHitPoints;
    std::optional<Vec3> goal;
    float best = std::numeric_limits<float>::infinity();
    auto consider = [&](Vec3 at) {
        if (const float distance = Vec3::distance(from, at); distance < best) {
            goal = at;
            best = distance;
        }
    };
    if (hurt) {
        for (const auto* pickup : world_.findObjectsOfType<platform::KitPickup>()) {
            if (pickup->kind == platform::KitPickup::Kind::Health) consider(pickup->transform().position());
        }
    }
    // Past this line best is still infinite, so the enemies are compared afresh.
    if (goal) return goal;
    for (const auto* npc : world_.findObjectsOfType<platform::KitNpcDamage>()) {
        if (!npc->dead()) consider(npc->transform().position());
    }
    return goal;
}

void Bot::roam(InputControl& input, KitCamera& camera) {
    if (!input.joystick) return;
    const auto goal = walkGoal(camera.transform().position());
    if (!goal) {
        input.joystick->eventOff();
        return;
    }
    look(camera, *goal, true);
    walkForward(input, camera.transform().position());
}

// Progress is measured from the last recorded position rather than from the previous call, so slow
// walking adds up until it passes kProgress.
void Bot::walkForward(InputControl& input, Vec3 position) {
    if (!input.joystick) return;
    const double now = world_.time().time;
    if (Vec3::distance(position, lastPosition_) > kProgress) {
        lastPosition_ = position;
        lastProgressAt_ = now;
    } else if (now - lastProgressAt_ > kStuckSeconds) {
        sidestepUntil_ = now + kSidestepSeconds;
        // Dating the progress to the end of the sidestep gives the new direction a full waiting
        // time. If kStuckSeconds were 2 and kSidestepSeconds 1, a bot halted since 10 s would
        // sidestep from about 12 to 13 s, and again only after 15 s.
        lastProgressAt_ = sidestepUntil_;
    }
    const float side = now < sidestepUntil_ ? input.joystick->radius : 0.0f;
    // The forward part stays at full radius during a sidestep, so the bot moves diagonally.
    input.joystick->drag(side, input.joystick->radius);
}

// With an enemy in sight only an empty magazine is reloaded; otherwise a partly used one, say 12
// of 30, is topped up too. Once reloading has begun, wanted turns false and the request is
// withdrawn.
void Bot::reload(InputControl& input, bool enemyInSight) const {
    const auto* weapons = input.gameObject().getComponentInChildren<platform::KitWeaponSet>();
    const platform::KitWeapon* weapon = weapons ? weapons->current() : nullptr;
    const bool wanted =
        weapon && !weapon->reloading() &&
        (weapon->bulletsLeft() == 0 || (!enemyInSight && weapon->bulletsLeft() < weapon->settings.magazine));
    if (wanted) {
        input.reload();
    } else {
        input.stop_reload();
    }
}

// The state is polled, so a head stays marked over many calls; the list of those already seen
// makes it count once.
void Bot::countHeadShots() {
    for (LocationDamage* part : world_.findObjectsOfType<LocationDamage>()) {
        if (!part->headShot || !part->headShotState) continue;
        const bool known =
            std::any_of(shotHeads_.begin(), shotHeads_.end(),
                        [part](const platform::Ref<LocationDamage>& seen) { return seen.get() == part; });
        if (!known) shotHeads_.push_back(platform::makeRef(*part));
    }
}

// Both flags are only ever set here, so they outlast the bullet camera. The head is examined only
// while that camera's instance exists.
void Bot::watchBulletCamera() {
    if (!combat::actionBulletScript::instance()) return;
    bulletCameraRan_ = true;
    const platform::GameObject* head = LocationDamage::lastEnemy().get();
    const auto* part = head ? head->getComponent<LocationDamage>() : nullptr;
    if (part && part->headState) bulletCameraHeadShot_ = true;
}

}  // namespace outpost::apps
