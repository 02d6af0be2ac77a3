#pragma once
// Noise for a sensed vector: one independent noise source per component.

#include "engine/core/Vec3.hpp"
#include "lab/flight/noiseAdder.hpp"

namespace outpost::lab::flight {

class noiseAddVector3 {
public:
    explicit noiseAddVector3(NoiseDraws& draws) : xN(draws), yN(draws), zN(draws) {}

    noiseAdder xN;
    noiseAdder yN;
    noiseAdder zN;

    // Reads x, then y, then z, so each component's draws come in that order.
    engine::Vec3 getNoise(engine::Vec3 v);
    // The same read of all three components when only component axis (0 x, 1 y, 2 z) is
    // wanted: the other two are read unused.
    float getNoise(engine::Vec3 v, int axis);

private:
    // One component's read: its noisy value when wanted, otherwise an unused read and 0.
    static float read(noiseAdder& source, float value, bool wanted);
};

}  // namespace outpost::lab::flight
