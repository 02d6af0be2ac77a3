/*
 * Each frame turns the input record into one horizontal step, shortens or bends it at obstacles
 * and translates the root by it. start() caches the input and player components, and canMove()
 * needs both before anything moves. velocity_ is cleared first and then set from the step left
 * after blocking, so a halted walker reports zero.
 */
#include "game/kit/KitWalker.hpp"

#include <algorithm>

#include "engine/core/Mathf.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitInput.hpp"
#include "game/kit/KitPlayer.hpp"

namespace outpost::game::kit {

namespace {
// Rays for obstacles go out at about knee height, above small steps in the ground.
constexpr float kObstacleRayHeight = 0.5f;
}  // namespace

void KitWalker::start() {
    if (auto* input = getComponent<KitInput>()) input_ = engine::makeRef(*input);
    if (auto* player = getComponent<KitPlayer>()) player_ = engine::makeRef(*player);
}

void KitWalker::update() {
    velocity_ = engine::Vec3::zero();
    if (!canMove()) {
        sprinting_ = false;
        return;
    }
    const KitInput& input = *input_;
    // Keys and game pads add their digital axes to the stick's, so either device walks.
    const float strafe = engine::Mathf::clamp(input.moveX + input.moveXButton, -1.0f, 1.0f);
    const float walk = engine::Mathf::clamp(input.moveY + input.moveYButton, -1.0f, 1.0f);
    updateSprint(input.sprintHold, walk);
    // Limiting the length keeps diagonals from being faster: strafe 1 and walk 1 have length 1.41
    // and become about 0.71 each, while a half-pushed stick keeps its half speed.
    engine::Vec3 local = engine::Vec3::clampMagnitude({strafe, 0.0f, walk}, 1.0f);
    engine::Vec3 direction = engine::Vec3::projectOnPlane(transform().rotation() * local, engine::Vec3::up());
    engine::Vec3 step = direction * ((sprinting_ ? sprintSpeed : walkSpeed) * time().deltaTime);
    step = blockedAt(transform().position(), step);
    transform().translate(step);
    if (time().deltaTime > 0.0f) velocity_ = step / time().deltaTime;
}

bool KitWalker::canMove() const { return input_ && player_ && !player_->restarting && !player_->dead(); }

void KitWalker::updateSprint(bool sprintHold, float walk) {
    if (cancelSprint) {
        cancelSprint = sprintHold;
        sprinting_ = false;
        return;
    }
    sprinting_ = sprintHold && walk > 0.0f;
}

engine::Vec3 KitWalker::blockedAt(engine::Vec3 from, engine::Vec3 step) const {
    const float length = step.magnitude();
    if (length <= 0.0f) return step;
    const engine::Vec3 direction = step / length;
    // With bodyRadius 0.5, a 0.1 m step towards a wall 0.55 m ahead casts 0.6 m and hits;
    // toObstacle is then 0.05 m, and the other 0.05 m is projected along the wall, which leaves
    // nothing head-on.
    auto hit =
        world().physics().raycast(from + engine::Vec3::up() * kObstacleRayHeight, direction, length + bodyRadius);
    if (!hit) return step;
    // A walking body slides along what blocks it rather than stopping dead.
    const engine::Vec3 toObstacle = direction * std::max(hit->distance - bodyRadius, 0.0f);
    engine::Vec3 slide = engine::Vec3::projectOnPlane(step - toObstacle, hit->normal);
    // A sloped surface can tilt the slide up or down, and the root must keep its height.
    slide.y = 0.0f;
    const float slideLength = slide.magnitude();
    if (slideLength <= 0.0f) return toObstacle;
    const engine::Vec3 from2 = from + toObstacle + engine::Vec3::up() * kObstacleRayHeight;
    // A second hit, as in a corner, drops the slide but keeps the advance to the first obstacle.
    if (world().physics().raycast(from2, slide / slideLength, slideLength + bodyRadius)) return toObstacle;
    return toObstacle + slide;
}

}  // namespace outpost::game::kit
