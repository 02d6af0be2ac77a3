/*
 * Applies a stored gain vector to the flight controller on the same object, either once from a
 * file in start() or directly through writeKeysOnDMC(); both end in apply().
 */
#include "tuning/configReader.hpp"

#include "flight/droneMovementController.hpp"
#include "platform/scene/World.hpp"
#include "tuning/GainVector.hpp"
#include "tuning/dataReader.hpp"

namespace outpost::tuning {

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
    const platform::Ref<flight::droneMovementController> dmc = require<flight::droneMovementController>();
    if (!dmc || !applyGains(*dmc, gains)) return false;
    // Set only after applyGains() accepts the vector; a later refusal does not clear it.
    applied_ = true;
    return true;
}

}  // namespace outpost::tuning
