#pragma once
// The world's shared seeded generator: xorshift128, seeded from a 32-bit seed by the
// Mersenne-Twister initialisation recurrence, so sequences match on every platform.

#include <array>
#include <cstdint>

namespace outpost::engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 0);

    void initState(std::uint32_t seed);

    // Inline, since the flight model's noise draws several per sensor read.
    std::uint32_t nextUInt() {
        const std::uint32_t t = state_[0] ^ (state_[0] << 11);
        state_[0] = state_[1];
        state_[1] = state_[2];
        state_[2] = state_[3];
        state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
        return state_[3];
    }
    // Uniform in [0, 1], both ends included.
    float value() { return unitFromBits(nextUInt()); }
    // The low 23 bits of a draw as a float in [0, 1]. The rounded reciprocal gives the same
    // float as dividing by 2^23 - 1 for every such value, and a multiply is much quicker.
    static float unitFromBits(std::uint32_t bits) { return static_cast<float>(bits & 0x7FFFFFu) * (1.0f / 8388607.0f); }
    // Uniform in [min, max], both ends included.
    float range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int range(int min, int maxExclusive);

    // The whole state, so that a generator set to it draws on as the one it came from.
    [[nodiscard]] std::array<std::uint32_t, 4> state() const { return state_; }
    void setState(const std::array<std::uint32_t, 4>& state) { state_ = state; }

private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace outpost::engine
