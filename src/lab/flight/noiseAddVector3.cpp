/*
 * Runs each component through its own noise source; both overloads visit the sources in the same
 * order, so the shared generator advances alike whichever one is called.
 */
#include "lab/flight/noiseAddVector3.hpp"

namespace outpost::lab::flight {

engine::Vec3 noiseAddVector3::getNoise(engine::Vec3 v) {
    // A braced list evaluates its elements left to right.
    return engine::Vec3{xN.getNoise(v.x), yN.getNoise(v.y), zN.getNoise(v.z)};
}

float noiseAddVector3::getNoise(engine::Vec3 v, int axis) {
    const float x = read(xN, v.x, axis == 0);
    const float y = read(yN, v.y, axis == 1);
    const float z = read(zN, v.z, axis == 2);
    // An axis outside 0..2 matches no component, so all three reads go unused and the result is 0.
    return axis == 0 ? x : (axis == 1 ? y : z);
}

float noiseAddVector3::read(noiseAdder& source, float value, bool wanted) {
    if (wanted) return source.getNoise(value);
    source.readUnused(value);
    return 0.0f;
}

}  // namespace outpost::lab::flight
