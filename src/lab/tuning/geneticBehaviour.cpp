/*
 * Flies one individual and breeds gene vectors from it. start opens the flight with the time
 * limit, update judges it each frame, and a drone that lasts until it is old or called in is
 * handed to its manager before it is removed. Genes enter through setKeys or setInitialKs, are
 * kept in myVals and pass on through writeKeysOnDMC. Without a tracker that has a waypoint, update
 * does nothing.
 */
#include "lab/tuning/geneticBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/tuning/GAmanager.hpp"
#include "lab/tuning/GeneticSettings.hpp"

namespace outpost::lab::tuning {

void geneticBehaviour::start() {
    if (auto* manager = dynamic_cast<GAmanager*>(father.get())) manager_ = engine::makeRef(*manager);
    if (!wpt) wpt = require<navigation::WaypointProgressTracker>();
    if (!wpt || !wpt->waypoint) return;
    startOperations(GeneticSettings::timelimit(), hidebody, wpt->getRoutePosition());
}

void geneticBehaviour::update() {
    if (!wpt || !wpt->waypoint) return;
    updateOperations(wpt->getRoutePosition());
    // A killed drone is not scored, though it grew old or was told to report on the same
    // frame: its flight ended where the rules judged it, and so did its fitness. A fitness that
    // is no number is one of the rules.
    if (hasToBeKilled()) {
        die(false);
        return;
    }
    if (isOldDead() || fatherSayIHaveToSendMyData) {
        // Has to come before die, which removes the drone whose life the manager is given.
        if (manager_) manager_->storeDataAboutIndividualLife(this);
        die(true);
    }
}

float geneticBehaviour::fitness() {
    return GeneticSettings::normalizeFitness(15.0f * distanceMade - accumulatedDistanceFromRoutePosition / 5.0f);
}

void geneticBehaviour::setKeys(std::span<const float> ks, const engine::Template& waypoint) {
    // Makes the vector as long as valsAlphas: surplus genes in ks are dropped and missing ones
    // read 0.
    myVals.assign(valsAlphas.size(), 0.0f);
    std::copy_n(ks.begin(), std::min(ks.size(), myVals.size()), myVals.begin());
    if (random().value() < GeneticSettings::mutationProbability) mutate();
    writeKeysOnDMC(myVals, waypoint);
}

void geneticBehaviour::setInitialKs(const engine::Template& waypoint) {
    if (fixedValues) {
        myVals.resize(valsAlphas.size(), 0.0f);
        for (std::size_t i = 0; i < myVals.size(); ++i) {
            // A gene of 0.5 with alpha 0.3 gets c = 0.3 and lands between 0.2 and 0.8; a gene of 0
            // gets no spread and stays 0.
            const float c = firstSpread(myVals[i], valsAlphas[i]);
            myVals[i] += random().range(-c, c);
        }
    } else {
        myVals.assign(valsAlphas.size(), 0.0f);
        for (float& gene : myVals)
            gene = random().range(-1.0f, 1.0f);
    }
    writeKeysOnDMC(myVals, waypoint);
}

void geneticBehaviour::setInitialKs(const engine::Template& waypoint, std::span<const float> vals,
                                    std::span<const float> changes) {
    // myVals isn't resized here, so it needs its length beforehand; genes past the shortest of the
    // three keep their values.
    const std::size_t genes = std::min({myVals.size(), vals.size(), changes.size()});
    for (std::size_t i = 0; i < genes; ++i) {
        myVals[i] = vals[i] + random().range(-changes[i], changes[i]);
    }
    writeKeysOnDMC(myVals, waypoint);
}

std::vector<float> geneticBehaviour::cross(std::span<const float> otherKs) {
    numberOfSonsCreated += 1.0f;
    return cross(random(), myVals, otherKs, valsAlphas);
}

std::vector<float> geneticBehaviour::cross(engine::Random& random, std::span<const float> mine,
                                           std::span<const float> others, std::span<const float> alphas) {
    std::vector<float> child(alphas.size(), 0.0f);
    for (std::size_t i = 0; i < child.size() && i < mine.size() && i < others.size(); ++i) {
        child[i] = BLXalpha_cross(random, mine[i], others[i], alphas[i]);
    }
    return child;
}

void geneticBehaviour::mutate() {
    for (std::size_t i = 0; i < myVals.size() && i < valsAlphas.size(); ++i) {
        // A fifth of the gene's crossover spread: alpha 0.3 becomes 0.06, so a gene of 0.5 moves
        // by at most 0.03.
        myVals[i] = BLXalpha_mutation(random(), myVals[i], valsAlphas[i] / 5.0f);
    }
}

float geneticBehaviour::BLXalpha_cross(engine::Random& random, float A, float B, float rangeM) {
    const float lo = std::min(A, B);
    const float hi = std::max(A, B);
    // Parents 0.2 and 0.6 with rangeM 0.3 give r up to 0.12, so the child lies between 0.08 and
    // 0.72 at the widest. Equal parents within [0, 1] give r = 0 and pass on their own value.
    const float r = random.range(0.0f, (hi - lo) * rangeM);
    return random.range(std::max(lo - r, 0.0f), std::min(hi + r, 1.0f));
}

float geneticBehaviour::BLXalpha_mutation(engine::Random& random, float A, float alpha) {
    const float r = random.range(0.0f, A * alpha);
    return random.range(std::max(A - r, 0.0f), std::min(A + r, 1.0f));
}

void geneticBehaviour::die(bool fullFitness) {
    if (fullFitness && GeneticSettings::hasToBeSaved(id) && manager_) {
        const float row[] = {age, fitness()};
        manager_->addDataToDs(row);
    }
    destroyDrone();
}

}  // namespace outpost::lab::tuning
