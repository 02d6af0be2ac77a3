#pragma once
// The world's shared seeded generator: xorshift128, seeded from a 32-bit seed by the
// Mersenne-Twister initialisation recurrence, so sequences match on every platform.

#include <array>
#include <cstdint>

namespace outpost::platform {

class Random {
public:
    explicit Random(std::uint32_t seed = 0);

    void initState(std::uint32_t seed);

    std::uint32_t nextUInt();
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included.
    float range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int range(int min, int maxExclusive);

private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace outpost::platform
