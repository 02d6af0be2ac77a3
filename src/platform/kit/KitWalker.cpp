#include "platform/kit/KitWalker.hpp"

#include <algorithm>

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
    velocity_ = Vec3::zero();
    if (!canMove()) {
        sprinting_ = false;
        return;
    }
    const KitInput& input = *input_;
    updateSprint(input);
    Vec3 local = Vec3::clampMagnitude({input.moveX, 0.0f, input.moveY}, 1.0f);
    Vec3 direction = Vec3::projectOnPlane(transform().rotation() * local, Vec3::up());
    Vec3 step = direction * ((sprinting_ ? sprintSpeed : walkSpeed) * time().deltaTime);
    step = blockedAt(transform().position(), step);
    transform().translate(step);
    if (time().deltaTime > 0.0f) velocity_ = step / time().deltaTime;
}

bool KitWalker::canMove() const { return input_ && player_ && !player_->restarting && !player_->dead(); }

void KitWalker::updateSprint(const KitInput& input) {
    if (cancelSprint) {
        cancelSprint = input.sprintHold;
        sprinting_ = false;
        return;
    }
    sprinting_ = input.sprintHold && input.moveY > 0.0f;
}

Vec3 KitWalker::blockedAt(Vec3 from, Vec3 step) const {
    const float length = step.magnitude();
    if (length <= 0.0f) return step;
    const Vec3 direction = step / length;
    auto hit = world().physics().raycast(from + Vec3::up() * kObstacleRayHeight, direction, length + bodyRadius);
    if (!hit) return step;
    return direction * std::max(hit->distance - bodyRadius, 0.0f);
}

}  // namespace outpost::platform
