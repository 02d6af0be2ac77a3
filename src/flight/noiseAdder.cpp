#include "flight/noiseAdder.hpp"

#include <cmath>

#include "flight/droneSettings.hpp"
#include "platform/core/Random.hpp"

namespace outpost::flight {

float noiseAdder::getNoise(float val) {
    newest_ = newest_ == 0 ? maxNr - 1 : newest_ - 1;
    lastValues[static_cast<std::size_t>(newest_)] = val;
    if (filled < maxNr) ++filled;
    // Drawn before the mean is summed, which gives the store into the window time to land
    // before the window is read back in wide loads.
    const float g = gaussianFloatBetween1_1();
    const float m = windowMean();
    sigma = droneSettings::keepOnRange((val - m) * (val - m), 0.0f, 2.0f);
    return val + sigma * g * 0.1f;
}

float noiseAdder::windowMean() const {
    // Eight independent partial sums instead of one chain: the same result on every build,
    // and the compiler may run the lanes side by side.
    std::array<float, kLanes> lanes{};
    for (std::size_t i = 0; i < lastValues.size(); i += lanes.size()) {
        for (std::size_t j = 0; j < lanes.size(); ++j) {
            lanes[j] += lastValues[i + j];
        }
    }
    const float sum = ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
    return sum / static_cast<float>(filled);
}

float noiseAdder::gaussianFloat() {
    float u = 0.0f;
    float s = 0.0f;
    do {
        u = 2.0f * random_.value() - 1.0f;
        const float v = 2.0f * random_.value() - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f);
    return u * std::sqrt(-2.0f * std::log(s) / s);
}

float noiseAdder::gaussianFloatBetween1_1() {
    float x = gaussianFloat();
    if (!droneSettings::isInsideRange(x, -3.0f, 3.0f)) x = 0.0f;
    return droneSettings::normalizeBetween(x, -3.0f, 3.0f) - 0.5f;
}

}  // namespace outpost::flight
