#include "lab/flight/noiseAdder.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "lab/flight/droneSettings.hpp"

namespace outpost::lab::flight {

float noiseAdder::getNoise(float val) {
    push(val);
    const PolarPoint p = polarPoint();
    sigma = deviation(val);
    return val + sigma * bounded(normal(p)) * 0.1f;
}

void noiseAdder::readUnused(float val) {
    push(val);
    polarPoint();
    sigma = deviation(val);
}

float noiseAdder::gaussianFloat() { return normal(polarPoint()); }

float noiseAdder::gaussianFloatBetween1_1() { return bounded(gaussianFloat()); }

noiseAdder::PolarPoint noiseAdder::polarPoint() {
    float u = 0.0f;
    float s = 0.0f;
    do {
        u = 2.0f * random_.value() - 1.0f;
        const float v = 2.0f * random_.value() - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f);
    return {u, s};
}

float noiseAdder::normal(PolarPoint p) { return p.u * std::sqrt(-2.0f * std::log(p.s) / p.s); }

float noiseAdder::bounded(float x) {
    if (!droneSettings::isInsideRange(x, -3.0f, 3.0f)) x = 0.0f;
    return droneSettings::normalizeBetween(x, -3.0f, 3.0f) - 0.5f;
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
