/*
 * Moves an object towards one marker of a list per physics step and turns it to face that marker.
 * The next marker is chosen before the move, so a step that finds the object close enough already
 * heads for the new one.
 */
#include "lab/navigation/Movement.hpp"

#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/navigation/Facing.hpp"
#include "lab/navigation/Waypointss.hpp"

namespace outpost::lab::navigation {

using engine::Quat;
using engine::Vec3;

void Movement::fixedUpdate() {
    if (!wayPoint || wayPoint->points.empty()) return;
    const int count = static_cast<int>(wayPoint->points.size());
    currentPoint = wrapIndex(currentPoint, count);
    choosePoint(count);
    if (const engine::Ref<engine::GameObject>& marker = wayPoint->points[static_cast<std::size_t>(currentPoint)]) {
        approach(*marker);
    }
}

void Movement::choosePoint(int count) {
    // With neither flag set the object stays with its current marker; with both, sequence wins.
    if (!sequence && !random) return;
    const engine::Ref<engine::GameObject>& marker = wayPoint->points[static_cast<std::size_t>(currentPoint)];
    if (!marker) return;
    distanceWaypoint = Vec3::distance(transform().position(), marker->transform().position());
    if (distanceWaypoint > changePointDistance) return;
    if (sequence) {
        // Of 3 points, index 2 is followed by 0.
        currentPoint = (currentPoint + 1) % count;
    } else {
        currentPoint = randomPointIndex = engine::Component::random().range(0, count);
    }
}

void Movement::approach(const engine::GameObject& marker) {
    const Vec3 goal = marker.transform().position();
    transform().setPosition(Vec3::moveTowards(transform().position(), goal, speed * time().fixedDeltaTime));
    // Taken after the move: once the object sits on the marker there is no direction, and it keeps
    // its rotation.
    if (const auto look = facing(transform().position(), goal)) {
        const auto turn = static_cast<float>(time().fixedTime) * smoothRotationSpeed;
        transform().setRotation(Quat::rotateTowards(transform().rotation(), *look, turn));
    }
}

}  // namespace outpost::lab::navigation
