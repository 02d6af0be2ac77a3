/*
 * Turns the input record into one step a frame. update settles whether the player may move and
 * whether he sprints, builds a level step from the axes, lets blockedAt shorten or bend it, and
 * moves the root by the result. The reported velocity comes from that final step, so it drops when
 * a wall holds the player back.
 */
#include "platform/kit/KitWalker.hpp"

#include <algorithm>

#include "platform/core/Mathf.hpp"
#include "platform/kit/KitInput.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

namespace {
// Rays for obstacles go out at about knee height, above small steps in the ground.
constexpr float kObstacleRayHeight = 0.5f;
}  // namespace

void KitWalker::start() {
    if (auto* input = getComponent<KitInput>()) input_ = makeRef(*input);
    if (auto* player = getComponent<KitPlayer>()) player_ = makeRef(*player);
}

void KitWalker::update() {
    // Cleared before the early return, so a player who may not move reports no velocity.
    velocity_ = Vec3::zero();
    if (!canMove()) {
        sprinting_ = false;
        return;
    }
    const KitInput& input = *input_;
    // Keys and game pads add their digital axes to the stick's, so either device walks.
    const float strafe = Mathf::clamp(input.moveX + input.moveXButton, -1.0f, 1.0f);
    const float walk = Mathf::clamp(input.moveY + input.moveYButton, -1.0f, 1.0f);
    updateSprint(input.sprintHold, walk);
    // Full strafe and full walk together have length 1.41; the clamp brings it to 1, so diagonals
    // are no faster.
    Vec3 local = Vec3::clampMagnitude({strafe, 0.0f, walk}, 1.0f);
    Vec3 direction = Vec3::projectOnPlane(transform().rotation() * local, Vec3::up());
    Vec3 step = direction * ((sprinting_ ? sprintSpeed : walkSpeed) * time().deltaTime);
    step = blockedAt(transform().position(), step);
    transform().translate(step);
    if (time().deltaTime > 0.0f) velocity_ = step / time().deltaTime;
}

bool KitWalker::canMove() const { return input_ && player_ && !player_->restarting && !player_->dead(); }

void KitWalker::updateSprint(bool sprintHold, float walk) {
    if (cancelSprint) {
        // The cancel holds while the latch is held and clears itself on the first frame that finds
        // it released.
        cancelSprint = sprintHold;
        sprinting_ = false;
        return;
    }
    sprinting_ = sprintHold && walk > 0.0f;
}

Vec3 KitWalker::blockedAt(Vec3 from, Vec3 step) const {
    const float length = step.magnitude();
    if (length <= 0.0f) return step;
    const Vec3 direction = step / length;
    auto hit = world().physics().raycast(from + Vec3::up() * kObstacleRayHeight, direction, length + bodyRadius);
    if (!hit) return step;
    // A walking body slides along what blocks it rather than stopping dead.
    const Vec3 toObstacle = direction * std::max(hit->distance - bodyRadius, 0.0f);
    Vec3 slide = Vec3::projectOnPlane(step - toObstacle, hit->normal);
    slide.y = 0.0f;
    const float slideLength = slide.magnitude();
    if (slideLength <= 0.0f) return toObstacle;
    const Vec3 from2 = from + toObstacle + Vec3::up() * kObstacleRayHeight;
    // In a corner the slide would run into a second collider, so only the straight part is walked.
    if (world().physics().raycast(from2, slide / slideLength, slideLength + bodyRadius)) return toObstacle;
    return toObstacle + slide;
}

}  // namespace outpost::platform
