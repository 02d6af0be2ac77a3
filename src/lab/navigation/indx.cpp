#include "lab/navigation/indx.hpp"

#include <cmath>

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

// Far beyond any grid side, yet far from overflowing when a grid adds its reference cell.
constexpr float kFarCell = 1.0e9f;

}  // namespace

indx::indx(Vec3 v) : x(truncate(v.x)), z(truncate(v.z)) {}

int indx::truncate(float f) {
    if (!(std::fabs(f) < kFarCell)) return -static_cast<int>(kFarCell);
    return static_cast<int>(f);
}

Vec3 indx::divideFloat(float i) const {
    const float inverse = 1.0f / i;
    return {static_cast<float>(x) * inverse, 0.0f, static_cast<float>(z) * inverse};
}

Vec3 indx::multiplyFloat(float f) const { return {static_cast<float>(x) * f, 0.0f, static_cast<float>(z) * f}; }

Vec3 indx::ToVector3() const { return {static_cast<float>(x), 0.0f, static_cast<float>(z)}; }

std::string indx::ToString() const { return "[x:" + std::to_string(x) + ",z:" + std::to_string(z) + "]"; }

}  // namespace outpost::lab::navigation
