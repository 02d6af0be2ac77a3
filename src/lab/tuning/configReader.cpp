/*
 * Feeds gains into the flight controller by two routes, a file read in start and a vector passed
 * to writeKeysOnDMC, which meet in apply, the one place that sets applied_.
 */
#include "lab/tuning/configReader.hpp"

#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/dataReader.hpp"

namespace outpost::lab::tuning {

void configReader::start() {
    if (!readFile) return;
    const std::string name = folder + "\\" + PathFileToRead;
    log(name);
    if (const auto rows = dataReader::readFile(world().desktop(), name, world().log())) {
        if (apply((*rows)[0])) log("file readed");
    } else {
        log("Check the filename, " + name + "- not found");
    }
    readFile = false;
}

void configReader::writeKeysOnDMC(std::span<const float> myVals) { apply(myVals); }

bool configReader::apply(std::span<const float> gains) {
    const engine::Ref<flight::droneMovementController> dmc = require<flight::droneMovementController>();
    // applied_ is left as it was on a refusal, so a vector refused after a good one doesn't clear
    // it.
    if (!dmc || !applyGains(*dmc, gains)) return false;
    applied_ = true;
    return true;
}

}  // namespace outpost::lab::tuning
