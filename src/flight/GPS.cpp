/*
 * Takes the position at the moment of the call, not from a physics step, so only the noise sources
 * need awake.
 */
#include "flight/GPS.hpp"

#include "platform/scene/GameObject.hpp"

namespace outpost::flight {

void GPS::awake() {
    noiseX.emplace(random());
    noiseY.emplace(random());
}

std::array<float, 2> GPS::getCoords() {
    const platform::Vec3 p = transform().position();
    return {noiseX->getNoise(p.x), noiseY->getNoise(p.z)};
}

}  // namespace outpost::flight
