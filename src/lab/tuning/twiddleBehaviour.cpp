/*
 * Flies one trial for the search and sends its father at most one result. start, update and die
 * are tied together by dead_: whichever way the flight ends, die sets it, reports and removes the
 * drone.
 */
#include "lab/tuning/twiddleBehaviour.hpp"

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/tuning/GeneticSettings.hpp"
#include "lab/tuning/OptimizationManager.hpp"
#include "lab/tuning/twiddleSettings.hpp"

namespace outpost::lab::tuning {

void twiddleBehaviour::start() {
    if (!wpt) wpt = require<navigation::WaypointProgressTracker>();
    // Without a route there is nothing to judge; an experiment still hears from every drone.
    if (!wpt || !wpt->waypoint) {
        die(false);
        return;
    }
    startOperations(twiddleSettings::timelimit(), hidebody, wpt->getRoutePosition());
}

void twiddleBehaviour::update() {
    // Also covers a start that found no route, since wpt is used unchecked below.
    if (dead_) return;
    updateOperations(wpt->getRoutePosition());
    // The kill test comes first: if both hold on one frame, the result goes out as a kill and the
    // second die does nothing.
    if (hasToBeKilled()) die(false);
    if (isOldDead()) die(true);
}

float twiddleBehaviour::fitness() {
    return GeneticSettings::normalizeFitness(15.0f * distanceMade - 0.25f * accumulatedDistanceFromRoutePosition);
}

std::vector<float> twiddleBehaviour::getKeys() {
    log("Something is wrong. You shouldn't be here!");
    return {0.0f};
}

void twiddleBehaviour::setKeys(std::span<const float> ks, const engine::Template& waypointC) {
    writeKeysOnDMC(ks, waypointC);
}

void twiddleBehaviour::setInitialKs(const engine::Template& /*waypoint*/) {
    log("Something is wrong. You shouldn't be here!");
}

void twiddleBehaviour::die(bool naturalDeath) {
    if (dead_) return;
    dead_ = true;
    if (father) father->setExperimentResult(fitness(), naturalDeath);
    destroyDrone();
}

}  // namespace outpost::lab::tuning
