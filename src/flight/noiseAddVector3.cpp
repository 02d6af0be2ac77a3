#include "flight/noiseAddVector3.hpp"

namespace outpost::flight {

platform::Vec3 noiseAddVector3::getNoise(platform::Vec3 v) {
    // A braced list evaluates its elements left to right.
    return platform::Vec3{xN.getNoise(v.x), yN.getNoise(v.y), zN.getNoise(v.z)};
}

}  // namespace outpost::flight
