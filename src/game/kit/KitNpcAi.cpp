#include "game/kit/KitNpcAi.hpp"

#include <algorithm>
#include <cstring>

#include "engine/scene/World.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeaponSet.hpp"

namespace outpost::game::kit {

namespace {
// A patrol point counts as reached this close, so float steps never circle it.
constexpr float kArrivalDistance = 0.2f;
// Hunters stop a little inside their reach, so a player who steps back is still in range.
constexpr float kStopFraction = 0.8f;

float flatDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec3::distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

// Bit for bit, so that -0 is not mistaken for +0.
bool sameBits(engine::Vec3 a, engine::Vec3 b) { return std::memcmp(&a, &b, sizeof(engine::Vec3)) == 0; }
}  // namespace

void KitNpcAi::start() {
    if (playerWeapons) return;
    if (engine::GameObject* found = world().findWithTag(KitPlayer::kTag)) {
        if (auto* weapons = found->getComponentInChildren<KitWeaponSet>(true))
            playerWeapons = engine::makeRef(*weapons);
    }
}

void KitNpcAi::update() {
    const float seconds = time().deltaTime;
    if (seconds <= 0.0f) return;
    attackCooldown_ = std::max(attackCooldown_ - seconds, 0.0f);
    KitPlayer* target = player();
    const bool targetAlive = target && !target->dead();
    if (targetAlive && flatDistance(target->transform().position(), transform().position()) <= sightRange) alert();
    if (huntPlayer && targetAlive) {
        hunt(*target, seconds);
    } else {
        patrol(seconds);
    }
}

KitNpcDamage* KitNpcAi::npcDamage() const { return getComponent<KitNpcDamage>(); }

KitPlayer* KitNpcAi::player() const { return playerWeapons ? playerWeapons->player() : nullptr; }

void KitNpcAi::patrol(float seconds) {
    if (patrolRoute.empty()) return;
    routeIndex_ %= patrolRoute.size();
    if (flatDistance(patrolRoute[routeIndex_], transform().position()) < kArrivalDistance) {
        routeIndex_ = (routeIndex_ + 1) % patrolRoute.size();
    }
    walkTowards(patrolRoute[routeIndex_], walkSpeed, seconds, 0.0f);
}

void KitNpcAi::hunt(KitPlayer& target, float seconds) {
    const engine::Vec3 goal = target.transform().position();
    if (flatDistance(goal, transform().position()) > attackRange) {
        walkTowards(goal, runSpeed, seconds, attackRange * kStopFraction);
        return;
    }
    face(goal);
    if (attackCooldown_ <= 0.0f) {
        target.applyDamage(attackDamage);
        attackCooldown_ = attackInterval;
    }
}

void KitNpcAi::walkTowards(engine::Vec3 point, float speed, float seconds, float stopDistance) {
    face(point);
    const float step = std::min(speed * seconds, flatDistance(point, transform().position()) - stopDistance);
    if (step > 0.0f) transform().translate(transform().forward() * step);
}

void KitNpcAi::face(engine::Vec3 point) {
    // Unmoved since that turn (the version counts the ancestors' moves too), the same turn
    // would store the same bits again.
    if (transform().version() == facedVersion_ && sameBits(point, facedPoint_)) return;
    const engine::Vec3 flat = engine::Vec3::projectOnPlane(point - transform().position(), engine::Vec3::up());
    if (flat.sqrMagnitude() <= 1e-8f) return;
    transform().setRotation(engine::Quat::lookRotation(flat));
    facedPoint_ = point;
    facedVersion_ = transform().version();
}

}  // namespace outpost::game::kit
