#include "lab/flight/GPS.hpp"

#include "engine/scene/GameObject.hpp"

namespace outpost::lab::flight {

void GPS::awake() {
    noiseX.emplace(random());
    noiseY.emplace(random());
}

std::array<float, 2> GPS::getCoords() {
    const engine::Vec3 p = transform().position();
    return {noiseX->getNoise(p.x), noiseY->getNoise(p.z)};
}

}  // namespace outpost::lab::flight
