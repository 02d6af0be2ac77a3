/*
 * Samples the transform at each call, so no stored fix can go stale.
 */
#include "lab/flight/GPS.hpp"

#include "engine/scene/GameObject.hpp"

namespace outpost::lab::flight {

void GPS::awake() {
    NoiseDraws& draws = NoiseDraws::of(world());
    noiseX.emplace(draws);
    noiseY.emplace(draws);
}

std::array<float, 2> GPS::getCoords() {
    const engine::Vec3 p = transform().position();
    // noiseY goes with world z, not height.
    return {noiseX->getNoise(p.x), noiseY->getNoise(p.z)};
}

}  // namespace outpost::lab::flight
