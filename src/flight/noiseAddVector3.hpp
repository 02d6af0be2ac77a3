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
};

}  // namespace outpost::flight
