/*
 * Plays a mission one frame per act() call. Each call first notes shot heads, the bullet camera
 * and the revive offer, then picks one of two courses if the player is in control: aim at a
 * visible enemy and fire or close in, or roam towards a goal when none is in sight. Both courses
 * share walkForward(), whose stall timer lives in members and so spans frames. Scene objects are
 * looked up again on each call and are not kept, apart from the references to heads already
 * counted.
 */
#include "apps/bots/Bot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "game/combat/HealthPickup.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/combat/actionBulletScript.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/ropeOff.hpp"

namespace outpost::apps {

namespace {

using engine::Vec3;
using engine::Mathf::kRad2Deg;
using game::combat::InputControl;
using game::combat::LocationDamage;
using game::kit::KitCamera;

KitCamera* cameraOf(const InputControl& input) { return input.gameObject().getComponentInChildren<KitCamera>(); }

// Drags the view so that it looks at point (level when level is set).
void look(KitCamera& camera, Vec3 point, bool level) {
    // Yaw is 0 along +z and 90 along +x; pitch is the angle above the horizontal. A point 3 to the
    // side, 4 ahead and 5 up gives yaw 36.9 and pitch 45.
    const Vec3 d = point - camera.transform().position();
    const float yaw = std::atan2(d.x, d.z) * kRad2Deg;
    const float pitch = level ? 0.0f : std::atan2(d.y, std::hypot(d.x, d.z)) * kRad2Deg;
    // Degrees are divided by the camera's degrees per pixel, since turn() takes a drag: 30 degrees
    // at 0.2 is 150 pixels. The floor keeps a zero sensitivity from dividing by zero. deltaAngle
    // takes the short way round, so from yaw 350 to 10 is +20, not -340.
    const float perPixel = std::max(camera.sensitivity, 1e-3f);
    camera.turn(engine::Mathf::deltaAngle(camera.yaw(), yaw) / perPixel, (pitch - camera.pitch()) / perPixel);
}

// The head first: it pays for a close kill and takes the most damage.
std::vector<LocationDamage*> partsHeadFirst(const game::kit::KitNpcDamage& npc) {
    auto parts = npc.gameObject().getComponentsInChildren<LocationDamage>();
    // Stable, so the other parts keep the order in which they were found.
    std::stable_partition(parts.begin(), parts.end(), [](const LocationDamage* p) { return p->headShot.has_value(); });
    return parts;
}

}  // namespace

void Bot::act() {
    // These three come before the control check, so they also run on frames where the player
    // cannot act.
    countHeadShots();
    watchBulletCamera();
    answerRevive();
    InputControl* input = InputControl::instance().get();
    KitCamera* camera = input ? cameraOf(*input) : nullptr;
    if (!camera || !inControl()) {
        // Lets go of the trigger, so that fire held from an earlier frame does not carry on.
        if (input) input->stop_fire();
        return;
    }
    const auto target = nearestVisibleEnemy(camera->transform().position());
    reload(*input, target.has_value());
    if (!target) {
        input->stop_fire();
        roam(*input, *camera);
        return;
    }
    look(*camera, *target, false);
    // Holding fire until the enemy is close enough for a head shot also pays the rewards.
    if (Vec3::distance(camera->transform().position(), *target) < kFiringRange) {
        // The bot stands still while it fires.
        if (input->joystick) input->joystick->eventOff();
        input->fire();
    } else {
        input->stop_fire();
        walkForward(*input, camera->transform().position());
    }
}

// A missing object counts as no control, and so does a time scale of zero.
bool Bot::inControl() const {
    const auto* handOver = game::shell::ropeOff::instance().get();
    const auto* mission = game::shell::gamePlayManager::instance().get();
    const auto* player = world_.findObjectOfType<game::kit::KitPlayer>();
    return handOver && handOver->Isstart && mission && !mission->IsLevelComplete && !mission->IsLevelFailed && player &&
           !player->dead() && world_.time().timeScale > 0.0f;
}

void Bot::answerRevive() {
    game::shell::gamePlayManager* mission = game::shell::gamePlayManager::instance().get();
    const bool offered = mission && engine::isShown(mission->rewardedpanel);
    // One answer per offer: the flag follows the panel, so it blocks repeats while the panel stays
    // up and clears once it is hidden, ready for a later offer.
    if (offered && !reviveAnswered_) mission->watchVideo();
    reviveAnswered_ = offered;
}

std::optional<Vec3> Bot::nearestVisibleEnemy(Vec3 eye) const {
    std::optional<Vec3> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto* npc : world_.findObjectsOfType<game::kit::KitNpcDamage>()) {
        if (npc->dead()) continue;
        for (const LocationDamage* part : partsHeadFirst(*npc)) {
            const Vec3 at = part->transform().position();
            if (!visible(eye, *part)) continue;
            if (const float distance = Vec3::distance(eye, at); distance < nearestDistance) {
                nearest = at;
                nearestDistance = distance;
            }
            // Each living enemy enters with its first visible part only, so a visible head is
            // chosen even when the body is nearer. With a head at 10.2 and its chest at 10.0, the
            // enemy counts as 10.2 away.
            break;
        }
    }
    return nearest;
}

bool Bot::visible(Vec3 eye, const LocationDamage& part) const {
    const Vec3 toPart = part.transform().position() - eye;
    // The ray runs one unit past the part's position, so it does not stop short of the collider.
    // Hitting another part of the same enemy counts as seeing it; a wall has no LocationDamage and
    // blocks the view.
    const auto hit = world_.physics().raycast(eye, toPart.normalized(), toPart.magnitude() + 1.0f);
    if (!hit) return false;
    const auto* struck = hit->collider->gameObject().getComponent<LocationDamage>();
    return struck && struck->AIComponent == part.AIComponent;
}

std::optional<Vec3> Bot::walkGoal(Vec3 from) const {
    const auto* player = world_.findObjectOfType<game::kit::KitPlayer>();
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
        for (const auto* pickup : world_.findObjectsOfType<game::kit::KitPickup>()) {
            if (pickup->kind == game::kit::KitPickup::Kind::Health) consider(pickup->transform().position());
        }
        for (const auto* pack : world_.findObjectsOfType<game::combat::HealthPickup>())
            consider(pack->transform().position());
    }
    // Any pack beats any enemy: a hurt player goes to a pack 40 away rather than an enemy 5 away.
    // Without a pack, best is still infinite and the enemies compete afresh.
    if (goal) return goal;
    for (const auto* npc : world_.findObjectsOfType<game::kit::KitNpcDamage>()) {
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
    // walkForward() takes no direction, so this turn is what steers the walk.
    look(camera, *goal, true);
    walkForward(input, camera.transform().position());
}

void Bot::walkForward(InputControl& input, Vec3 position) {
    if (!input.joystick) return;
    const double now = world_.time().time;
    // Progress is measured from the last marked position, not from the previous frame, so slow
    // steps add up.
    if (Vec3::distance(position, lastPosition_) > kProgress) {
        lastPosition_ = position;
        lastProgressAt_ = now;
    } else if (now - lastProgressAt_ > kStuckSeconds) {
        sidestepUntil_ = now + kSidestepSeconds;
        // The stall clock restarts at the end of the side-step. Stalled since 10.0 and noticed at
        // 11.1, the bot side-steps until 12.1 and, if still blocked, tries again after 13.1.
        lastProgressAt_ = sidestepUntil_;
    }
    const float side = now < sidestepUntil_ ? input.joystick->radius : 0.0f;
    input.joystick->drag(side, input.joystick->radius);
}

void Bot::reload(InputControl& input, bool enemyInSight) const {
    const auto* weapons = input.gameObject().getComponentInChildren<game::kit::KitWeaponSet>();
    const game::kit::KitWeapon* weapon = weapons ? weapons->current() : nullptr;
    // With 12 of 30 bullets left it reloads only when no enemy is in sight; at 0 it reloads either
    // way. A reload under way is not asked for again.
    const bool wanted =
        weapon && !weapon->reloading() &&
        (weapon->bulletsLeft() == 0 || (!enemyInSight && weapon->bulletsLeft() < weapon->settings.magazine));
    if (wanted) {
        input.reload();
    } else {
        input.stop_reload();
    }
}

void Bot::countHeadShots() {
    for (LocationDamage* part : world_.findObjectsOfType<LocationDamage>()) {
        if (!part->headShot || !part->headShotState) continue;
        // A head can stay marked as shot over many frames, so it is counted by identity. Entries
        // are not removed, which keeps the total across a restarted level.
        const bool known = std::any_of(shotHeads_.begin(), shotHeads_.end(),
                                       [part](const engine::Ref<LocationDamage>& seen) { return seen.get() == part; });
        if (!known) shotHeads_.push_back(engine::makeRef(*part));
    }
}

void Bot::watchBulletCamera() {
    if (!game::combat::actionBulletScript::instance()) return;
    // Both flags stay set once raised, so the result can still be read after the camera has gone.
    bulletCameraRan_ = true;
    const engine::GameObject* head = LocationDamage::lastEnemy().get();
    const auto* part = head ? head->getComponent<LocationDamage>() : nullptr;
    if (part && part->headState) bulletCameraHeadShot_ = true;
}

}  // namespace outpost::apps
