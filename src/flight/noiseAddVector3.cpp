/*
 * Passes each component of a sensed vector through its own noise source, in the same x, y, z order
 * in both overloads.
 */
#include "flight/noiseAddVector3.hpp"

#include <array>
#include <cstddef>

namespace outpost::flight {

platform::Vec3 noiseAddVector3::getNoise(platform::Vec3 v) {
    // A braced list evaluates its elements left to right.
    return platform::Vec3{xN.getNoise(v.x), yN.getNoise(v.y), zN.getNoise(v.z)};
}

float noiseAddVector3::getNoise(platform::Vec3 v, int axis) {
    // An axis outside 0 to 2 matches no source, so this 0 is returned.
    float wanted = 0.0f;
    const std::array<noiseAdder*, 3> sources{&xN, &yN, &zN};
    for (int i = 0; i < 3; ++i) {
        noiseAdder& source = *sources[static_cast<std::size_t>(i)];
        if (i == axis) {
            wanted = source.getNoise(v[i]);
        } else {
            source.readUnused(v[i]);
        }
    }
    return wanted;
}

}  // namespace outpost::flight
