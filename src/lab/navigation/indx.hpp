#pragma once
// One cell of the occupancy grid, addressed by row x and column z. A value: every operation
// answers a new one.

#include <string>

#include "engine/core/Vec3.hpp"

namespace outpost::lab::navigation {

class indx {
public:
    int x = 0;  // row
    int z = 0;  // column

    indx() = default;
    indx(int x, int z) : x(x), z(z) {}
    // Truncates toward zero; a coordinate that is not finite, or too large for a cell number,
    // gives a cell far outside any grid instead of an undefined conversion.
    explicit indx(engine::Vec3 v);

    // A float truncated toward zero as a cell number, with the same guard as indx(Vec3).
    [[nodiscard]] static int truncate(float f);

    [[nodiscard]] indx add(indx i) const { return {x + i.x, z + i.z}; }
    [[nodiscard]] indx subtract(indx i) const { return {x - i.x, z - i.z}; }
    [[nodiscard]] indx multiply(int i) const { return {x * i, z * i}; }
    [[nodiscard]] engine::Vec3 divideFloat(float i) const;
    [[nodiscard]] engine::Vec3 multiplyFloat(float f) const;
    [[nodiscard]] engine::Vec3 ToVector3() const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] static bool Equals(indx i1, indx i2) { return i1.x == i2.x && i1.z == i2.z; }
};

}  // namespace outpost::lab::navigation
