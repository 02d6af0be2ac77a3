#pragma once
// Noise for a sensed vector: one independent noise source per component.

#include "flight/noiseAdder.hpp"
#include "platform/core/Vec3.hpp"

namespace outpost::flight {

class noiseAddVector3 {
public:
    explicit noiseAddVector3(platform::Random& random) : xN(random), yN(random), zN(random) {}

    noiseAdder xN;
    noiseAdder yN;
    noiseAdder zN;

    // Reads x, then y, then z, so each component's draws come in that order.
    platform::Vec3 getNoise(platform::Vec3 v);
    // The same read of all three components when only component axis (0 x, 1 y, 2 z) is
    // wanted: the other two are read unused.
    float getNoise(platform::Vec3 v, int axis);

private:
    // One component's read: its noisy value when wanted, otherwise an unused read and 0.
    static float read(noiseAdder& source, float value, bool wanted);
};

}  // namespace outpost::flight
