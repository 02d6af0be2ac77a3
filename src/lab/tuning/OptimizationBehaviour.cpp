/*
 * Carries one candidate through its life on the drone: it receives an id and a lifetime, gets its
 * gains and its own circuit, adds up route progress and deviation frame by frame, is judged
 * against the kill rules and finally removes itself with what it spawned. The controller reference
 * is filled by whichever of startOperations and findParts runs first, and is then reused.
 */
#include "lab/tuning/OptimizationBehaviour.hpp"

#include <cmath>

#include "engine/media/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/OptimizationManager.hpp"

namespace outpost::lab::tuning {

using engine::Vec3;

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The rotors, in the order the hiding rule names them.
constexpr int kRotorChildren[] = {1, 0, 4, 3};

}  // namespace

// Takes the current number, then advances the counter: the first individual of a world gets 1, the
// next 2. A second call would use up another id.
void OptimizationBehaviour::setID() { id = idNr()++; }

void OptimizationBehaviour::hideBody(bool b) {
    if (!b) return;
    if (engine::Transform* body = transform().find("Body")) body->gameObject().setActive(false);
    for (const int index : kRotorChildren) {
        // A drone with fewer children just skips the missing rotors. Those present lose only their
        // renderer and stay active, unlike Body.
        if (index >= transform().childCount()) continue;
        if (auto* mesh = transform().child(index).gameObject().getComponent<engine::MeshRenderer>()) {
            mesh->setEnabled(false);
        }
    }
}

bool OptimizationBehaviour::hasToBeKilled() {
    const Vec3 drone = transform().position();
    // Finiteness has to be tested as well as distance, because comparisons with NaN are false: a
    // drone at a NaN position would never count as strayed and would fly on.
    if (!flightFinite(drone, routePosition, dmc.get()) || !std::isfinite(fitness())) return true;
    return strayed(drone, routePosition, maxDistance);
}

bool OptimizationBehaviour::flightFinite(Vec3 drone, Vec3 routePosition,
                                         const flight::droneMovementController* controller) {
    return finite(drone) && finite(routePosition) && (!controller || controller->readingsFinite());
}

bool OptimizationBehaviour::strayed(Vec3 drone, Vec3 routePosition, float maxDistance) {
    // Both limits are strict: with a maxDistance of 10, a drone exactly 10 m away at height 1
    // stays, while one at height 0.9 has strayed even if it is on its route.
    return Vec3::distance(drone, routePosition) > maxDistance || drone.y < kMinHeight;
}

void OptimizationBehaviour::setFather(OptimizationManager& om) { father = engine::makeRef(om); }

void OptimizationBehaviour::startOperations(float lifeTime, bool hidebody, Vec3 routePos) {
    setID();
    hideBody(hidebody);
    setLifeTime(lifeTime);
    if (!dmc) dmc = require<flight::droneMovementController>();
    // Both positions start equal, so the first update measures only the movement since the start.
    lastroutePosition = routePos;
    routePosition = routePos;
}

void OptimizationBehaviour::updateOperations(Vec3 routePos) {
    // The old position must be kept before it is overwritten, or distanceMade would never grow.
    lastroutePosition = routePosition;
    routePosition = routePos;
    age += time().deltaTime;
    distanceMade += Vec3::distance(lastroutePosition, routePos);
    // Summed per frame without weighting by time: 3 m off the route for 60 frames adds 180,
    // whatever the frame rate.
    accumulatedDistanceFromRoutePosition += Vec3::distance(transform().position(), routePos);
}

bool OptimizationBehaviour::findParts() {
    if (!dmc) dmc = require<flight::droneMovementController>();
    if (!wpt) wpt = require<navigation::WaypointProgressTracker>();
    return dmc && wpt;
}

bool OptimizationBehaviour::writeKeysOnDMC(std::span<const float> myVals, const engine::Template& waypointCircuit) {
    if (!findParts()) return false;
    const bool applied = applyGains(*dmc, myVals);
    // The fields share the controller's PID objects; after a refusal they keep what they held.
    if (applied) {
        yPID = dmc->yPID;
        zPID = dmc->zPID;
        xPID = dmc->xPID;
        yawPID = dmc->yawPID;
        rollPID = dmc->rollPID;
        pitchPID = dmc->pitchPID;
    }
    if (!waypointCircuit) {
        reportMissing("waypointCircuit");
        return applied;
    }
    engine::GameObject& copy = world().instantiate(waypointCircuit, transform().position() + kCircuitOffset);
    // Recorded before the circuit component is looked up, so destroyDrone removes the copy even
    // when it has none.
    spawnedWaypoint = copy.ref();
    if (auto* circuit = copy.getComponent<navigation::WaypointCircuit>()) {
        wpt->setWaypoint(*circuit);
    } else {
        reportMissing("circuit on its waypointCircuit template");
    }
    return applied;
}

void OptimizationBehaviour::destroyDrone() {
    // The copy is a separate object in the world and would outlive the drone; the checks cover a
    // drone that dies before it has received one.
    if (spawnedWaypoint) world().destroy(*spawnedWaypoint);
    if (dmc && dmc->target) world().destroy(*dmc->target);
    world().destroy(gameObject());
}

}  // namespace outpost::lab::tuning
