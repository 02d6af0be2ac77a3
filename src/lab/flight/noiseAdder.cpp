#include "lab/flight/noiseAdder.hpp"

#include "lab/flight/droneSettings.hpp"

namespace outpost::lab::flight {

float noiseAdder::getNoise(float val) {
    push(val);
    const float g = draws_.bounded();
    sigma = deviation(val);
    return val + sigma * g * 0.1f;
}

void noiseAdder::readUnused(float val) {
    push(val);
    draws_.skip();
    sigma = deviation(val);
}

void noiseAdder::push(float val) {
    newest_ = newest_ == 0 ? maxNr - 1 : newest_ - 1;
    const auto slot = static_cast<std::size_t>(newest_);
    lastValues[slot] = val;
    if (filled < maxNr) ++filled;
    // A read changes one slot, so only that slot's lane (its seven slots, one per row of
    // eight) is summed again, from 0 and in slot order as before.
    const std::size_t lane = slot % kLanes;
    const float* v = &lastValues[lane];
    lanes_[lane] = (((((((0.0f + v[0]) + v[8]) + v[16]) + v[24]) + v[32]) + v[40]) + v[48]);
}

float noiseAdder::deviation(float val) const {
    const float sum =
        ((lanes_[0] + lanes_[1]) + (lanes_[2] + lanes_[3])) + ((lanes_[4] + lanes_[5]) + (lanes_[6] + lanes_[7]));
    const float m = sum / static_cast<float>(filled);
    return droneSettings::keepOnRange((val - m) * (val - m), 0.0f, 2.0f);
}

}  // namespace outpost::lab::flight
