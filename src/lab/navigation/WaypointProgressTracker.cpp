#include "lab/navigation/WaypointProgressTracker.hpp"

#include <bit>

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/droneSettings.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/singlePoint.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

void WaypointProgressTracker::start() { controller_ = require<flight::droneMovementController>(); }

void WaypointProgressTracker::setWaypoint(Waypoint& wpc) {
    progressDistance = 0.0f;
    waypoint = engine::makeRef(wpc);
    singlePoint_.reset();
    circuit_.reset();
    kept_.valid = false;
    if (wpc.isCircuit()) {
        needToRecalculateDistanceFromCircuit = true;
        if (auto* circuit = dynamic_cast<WaypointCircuit*>(&wpc)) circuit_ = engine::makeRef(*circuit);
    } else if (auto* point = dynamic_cast<singlePoint*>(&wpc)) {
        singlePoint_ = engine::makeRef(*point);
        point->setHome(gameObject().ref());
    }
}

Vec3 WaypointProgressTracker::getRoutePosition() { return waypoint->GetRoutePosition(progressDistance); }

WaypointCircuit* WaypointProgressTracker::followedCircuit() const {
    WaypointCircuit* circuit = circuit_.get();
    return circuit && static_cast<Waypoint*>(circuit) == waypoint.get() ? circuit : nullptr;
}

Vec3 WaypointProgressTracker::routePositionAtProgress() {
    const WaypointCircuit* circuit = followedCircuit();
    if (circuit && kept_.valid && kept_.revision == circuit->revision() &&
        kept_.distanceBits == std::bit_cast<std::uint32_t>(progressDistance)) {
        return kept_.position;
    }
    const Vec3 position = getRoutePosition();
    keepRoutePosition(progressDistance, position);
    return position;
}

Waypoint::RoutePoint WaypointProgressTracker::routePointAtProgress() {
    WaypointCircuit* circuit = followedCircuit();
    if (!circuit) return waypoint->GetRoutePoint(progressDistance);
    return circuit->routePointFrom(progressDistance, routePositionAtProgress());
}

void WaypointProgressTracker::keepRoutePosition(float distance, Vec3 position) {
    const WaypointCircuit* circuit = followedCircuit();
    if (!circuit) return;
    kept_ = {circuit->revision(), std::bit_cast<std::uint32_t>(distance), position, true};
}

Vec3 WaypointProgressTracker::getPerpendicolarPoint(Vec3 ptR1, Vec3 ptR2, Vec3 point) {
    const Vec3 line{ptR2.x - ptR1.x, 0.0f, ptR2.z - ptR1.z};
    const float lengthSquared = line.sqrMagnitude();
    if (lengthSquared == 0.0f) return {ptR1.x, point.y, ptR1.z};
    const float t = Vec3::dot(Vec3{point.x - ptR1.x, 0.0f, point.z - ptR1.z}, line) / lengthSquared;
    return {ptR1.x + line.x * t, point.y, ptR1.z + line.z * t};
}

void WaypointProgressTracker::update() {
    if (!controller_) return;
    if (!waypoint) {
        reportMissing("waypoint");
        return;
    }
    if (!target) {
        reportMissing("target");
        return;
    }
    if (waypoint->isCircuit()) {
        followCircuit(*controller_);
    } else if (singlePoint_) {
        holdPoint(*controller_, *singlePoint_);
    }
}

// Each route point is asked for once a frame: where the look-ahead marker goes, the progress
// point if the drone passed it, and the looking point; the progress point the frame starts
// from is the one the frame before ended on. A route
// without a direction at the progress point has no length (or the progress is no number).
void WaypointProgressTracker::followCircuit(flight::droneMovementController& dmc) {
    adaptLookAhead();
    Waypoint::RoutePoint here = routePointAtProgress();
    moveTarget(here.direction);
    const Vec3 drone = transform().position();
    if (Vec3::distance(drone, here.position) > kStrayDistance) needToRecalculateDistanceFromCircuit = true;
    const float before = progressDistance;
    advanceProgress(drone, here);
    const bool moved = progressDistance != before;
    const Vec3 route = moved ? getRoutePosition() : here.position;
    keepRoutePosition(moved ? progressDistance : before, route);
    dmc.setRoutePos(route);
    if (here.direction == Vec3::zero()) {
        // A route of no length (or a progress that is no number) gives nothing to follow or
        // face: the drone holds the point, facing +x.
        dmc.setLookingPoint(route + Vec3{kStillLookDistance, 0.0f, 0.0f});
        dmc.followTarget(true);
        return;
    }
    const float d2 = Vec3::distance(drone, route);
    dmc.setLookingPoint(waypoint->GetRoutePosition(progressDistance + distanceOfPointToLookAt - d2));
    dmc.followTarget(false);
}

void WaypointProgressTracker::holdPoint(flight::droneMovementController& dmc, singlePoint& point) {
    const Vec3 route = getRoutePosition();
    dmc.setRoutePos(route);
    target->transform().setPosition(route);
    dmc.followTarget(true);
    dmc.setLookingPoint(point.getLookingAtPoint());
}

// Sums how far the route between the progress point and the look-ahead marker strays from the
// straight line the drone would fly to the marker, at most every timer seconds.
void WaypointProgressTracker::adaptLookAhead() {
    if (!(actualTimer < 0.0f)) {
        actualTimer -= time().deltaTime;
        return;
    }
    actualTimer += timer;
    const Vec3 drone = transform().position();
    const Vec3 marker = target->transform().position();
    const std::vector<Vec3> pts =
        waypoint->pointsBetween(routePositionAtProgress(), marker, static_cast<int>(lookAheadForTargetOffset));
    float sum = 0.0f;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        sum += Vec3::distance(pts[k], getPerpendicolarPoint(drone, marker, pts[k]));
    }
    overallDistanceFromTrajectory = sum;
    const float change = sum > maxDistFromCircuit ? -kLookAheadStep : kLookAheadStep;
    lookAheadForTargetOffset =
        flight::droneSettings::keepOnRange(lookAheadForTargetOffset + change, kMinLookAhead, kMaxLookAhead);
}

void WaypointProgressTracker::moveTarget(Vec3 heading) {
    engine::Transform& marker = target->transform();
    const Vec3 ahead = waypoint->GetRoutePosition(progressDistance + lookAheadForTargetOffset);
    // A route point without a direction (a route of no length) leaves the marker turned as it was.
    if (heading == Vec3::zero()) {
        marker.setPosition(ahead);
    } else {
        marker.setPositionAndLookRotation(ahead, heading);
    }
}

// Progress moves forwards only, by half the distance to a progress point the drone has passed,
// unless the drone is projected onto the route anew.
void WaypointProgressTracker::advanceProgress(Vec3 drone, const Waypoint::RoutePoint& here) {
    if (needToRecalculateDistanceFromCircuit) {
        progressDistance = waypoint->getNearestPointTo(drone);
        needToRecalculateDistanceFromCircuit = false;
        return;
    }
    const Vec3 delta = here.position - drone;
    if (Vec3::dot(delta, here.direction) < 0.0f) progressDistance += 0.5f * delta.magnitude();
}

}  // namespace outpost::lab::navigation
