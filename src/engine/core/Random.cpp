/*
 * Seeds the generator and maps its draws onto a caller's range. The float range uses one draw per
 * call, but an empty int range returns without drawing and leaves the sequence where it was.
 */
#include "engine/core/Random.hpp"

#include <algorithm>

namespace outpost::engine {

Random::Random(std::uint32_t seed) { initState(seed); }

void Random::initState(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < 4; ++i) {
        // Adding i keeps seed 0 from producing an all-zero state, which xorshift could never
        // leave.
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
}

float Random::range(float min, float max) {
    float t = value();
    float r = min + (max - min) * t;
    // Keep rounding from stepping outside the closed range.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span is taken in 64 bits because the distance between two ints can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
    auto offset = static_cast<std::int64_t>(nextUInt() % span);
    return static_cast<int>(static_cast<std::int64_t>(min) + offset);
}

}  // namespace outpost::engine
