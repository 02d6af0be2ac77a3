/*
 * Creates the drone's circuit and single point on waking, then passes steering calls on to them
 * and to the tracker. Nearly every call goes through wired() first, so with a part missing it does
 * nothing. Switching routes changes both the tracker's waypoint and whether the single point
 * accepts commands.
 */
#include "lab/navigation/IA.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/navigation/singlePoint.hpp"

namespace outpost::lab::navigation {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

void IA::awake() {
    myWpPrTrk = require<WaypointProgressTracker>();
    if (!baseWaypointCircuit || !singlePointObject) {
        reportMissing(baseWaypointCircuit ? "singlePointObject" : "baseWaypointCircuit");
        return;
    }
    const Vec3 at = transform().position() + wpHeight * Vec3::up();
    GameObject& circuit = world().instantiate(baseWaypointCircuit, at, Quat::identity());
    GameObject& point = world().instantiate(singlePointObject, at, Quat::identity());
    if (auto* c = circuit.getComponent<WaypointCircuit>()) usedWaypoint = engine::makeRef(*c);
    if (auto* p = point.getComponent<singlePoint>()) usedSinglePoint = engine::makeRef(*p);
    if (!wired()) return;
    myWpPrTrk->setWaypoint(*usedSinglePoint);
    // Counts the markers the template brings along, so that they use up part of maxDotsQty.
    actualDotsQty = circuit.transform().childCount();
}

bool IA::wired() {
    if (!myWpPrTrk) return false;
    if (!usedWaypoint) reportMissing("usedWaypoint");
    if (!usedSinglePoint) reportMissing("usedSinglePoint");
    return usedWaypoint && usedSinglePoint;
}

// With a limit of 15, the sixteenth marker raises the count to 16 and the oldest goes, back to 15.
// One call removes at most one marker, so a lowered limit does not shrink a longer circuit at
// once.
void IA::addPointToCircuit(Vec3 p) {
    if (!wired()) return;
    usedWaypoint->addPointAtTheEndOfTheCircuit(p);
    ++actualDotsQty;
    // The count falls only for a marker that was really there to remove.
    if (actualDotsQty > maxDotsQty && usedWaypoint->cleanOldestWaypoint()) --actualDotsQty;
    myWpPrTrk->hasToRecalculateDistance();
}

// Falls back to the drone's own position when there is no single point.
Vec3 IA::getSinglePointPosition() const {
    return usedSinglePoint ? usedSinglePoint->transform().position() : transform().position();
}

void IA::moveSinglePoint(Vec3 v) {
    if (wired()) usedSinglePoint->moveSinglePoint(v);
}

void IA::setSinglePointPosition(Vec3 v) {
    if (wired()) usedSinglePoint->setReferencePoint(v);
}

void IA::lockSinglePoint() {
    if (wired()) usedSinglePoint->moveBackToHomeDuringIdle = false;
}

void IA::unlockSinglePoint() {
    if (wired()) usedSinglePoint->moveBackToHomeDuringIdle = true;
}

void IA::setSinglePointcommandResponsive(bool b) {
    if (wired()) usedSinglePoint->acceptCommands = b;
}

void IA::setDistanceOfPointToLookAt(float f) {
    if (wired()) usedSinglePoint->distance = f;
}

void IA::switchToSinglePoint() {
    if (!wired()) return;
    myWpPrTrk->setWaypoint(*usedSinglePoint);
    usedSinglePoint->acceptCommands = true;
}

void IA::switchToCircuit() {
    if (!wired()) return;
    myWpPrTrk->setWaypoint(*usedWaypoint);
    // Keeps commands from shifting the single point while the drone follows the circuit.
    usedSinglePoint->acceptCommands = false;
}

void IA::needToRecalculateDistanceFromCircuit() {
    if (wired()) myWpPrTrk->hasToRecalculateDistance();
}

float IA::getDistanceFromRoutePoint() const {
    // 0 also stands for having no route, so it does not prove that the drone has arrived.
    if (!myWpPrTrk || !myWpPrTrk->waypoint) return 0.0f;
    return Vec3::distance(transform().position(), myWpPrTrk->getRoutePosition());
}

}  // namespace outpost::lab::navigation
