/*
 * Carries an object towards one marker of a list per physics step. fixedUpdate first brings
 * currentPoint into range, then lets choosePoint advance it, so approach already heads for the new
 * marker in the same step.
 */
#include "navigation/Movement.hpp"

#include "navigation/Facing.hpp"
#include "navigation/Waypointss.hpp"
#include "platform/core/Random.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

namespace outpost::navigation {

using platform::Quat;
using platform::Vec3;

void Movement::fixedUpdate() {
    if (!wayPoint || wayPoint->points.empty()) return;
    const int count = static_cast<int>(wayPoint->points.size());
    // The list may have shrunk since the last step: index 5 with 3 markers becomes 2.
    currentPoint = wrapIndex(currentPoint, count);
    choosePoint(count);
    if (const platform::Ref<platform::GameObject>& marker = wayPoint->points[static_cast<std::size_t>(currentPoint)]) {
        approach(*marker);
    }
}

// sequence wins when both flags are set; with neither, the object keeps to its current marker.
void Movement::choosePoint(int count) {
    if (!sequence && !random) return;
    const platform::Ref<platform::GameObject>& marker = wayPoint->points[static_cast<std::size_t>(currentPoint)];
    if (!marker) return;
    distanceWaypoint = Vec3::distance(transform().position(), marker->transform().position());
    if (distanceWaypoint > changePointDistance) return;
    if (sequence) {
        currentPoint = (currentPoint + 1) % count;
    } else {
        currentPoint = randomPointIndex = platform::Component::random().range(0, count);
    }
}

void Movement::approach(const platform::GameObject& marker) {
    const Vec3 goal = marker.transform().position();
    transform().setPosition(Vec3::moveTowards(transform().position(), goal, speed * time().fixedDeltaTime));
    // Looks from the position after the move, so on reaching the goal there is no direction and
    // the rotation stays.
    if (const auto look = facing(transform().position(), goal)) {
        // Uses the total run time, so at a speed of 0.5 a step may turn 5 degrees after 10 seconds
        // and 30 after 60.
        const auto turn = static_cast<float>(time().fixedTime) * smoothRotationSpeed;
        transform().setRotation(Quat::rotateTowards(transform().rotation(), *look, turn));
    }
}

}  // namespace outpost::navigation
