/*
 * Applies the given vector to the drone's controller at start; applied_ stays false when there is
 * no controller or it is refused.
 */
#include "lab/scenes/GivenGains.hpp"

#include "engine/scene/GameObject.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/tuning/GainVector.hpp"

namespace outpost::lab::scenes {

void GivenGains::start() {
    const engine::Ref<flight::droneMovementController> dmc = require<flight::droneMovementController>();
    applied_ = dmc && tuning::applyGains(*dmc, gains);
}

}  // namespace outpost::lab::scenes
