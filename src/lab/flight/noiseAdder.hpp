#pragma once
// Noise for one sensed quantity, scaled by how far each read strays from the mean of the
// recent reads: a steady value reads clean, a changing one reads noisy (at most ±0.1).

#include <array>
#include <cstddef>

#include "lab/flight/NoiseDraws.hpp"

namespace outpost::lab::flight {

class noiseAdder {
public:
    explicit noiseAdder(NoiseDraws& draws) : draws_(draws) {}

    static constexpr int maxNr = 50;  // reads in the window

    float sigma = 1.0f;  // the last read's noise scale, 0..2
    int filled = 0;      // reads in the window so far, 0..maxNr

    float getNoise(float val);
    // A read whose noisy value nobody uses: the window, sigma and the shared generator move on
    // exactly as getNoise(val) moves them, without the work of forming the value.
    void readUnused(float val);
    // A standard normal draw from the shared generator (polar method, second value dropped).
    float gaussianFloat() { return draws_.normal(); }
    // A standard normal draw with outliers beyond ±3 replaced by 0, divided by 6.
    float gaussianFloatBetween1_1() { return draws_.bounded(); }

private:
    // Room for eight lanes of seven values; the slots past maxNr stay 0.
    static constexpr std::size_t kLanes = 8;
    static constexpr std::size_t kSlots = 56;

    void push(float val);
    // The squared distance of val from the window's mean, clamped to [0, 2].
    [[nodiscard]] float deviation(float val) const;

    NoiseDraws& draws_;
    // The window of the latest reads as a ring: slot newest_ holds the newest value. The mean
    // sums the slots as eight lanes (slot i in lane i modulo 8), each lane in slot order, then
    // the lanes pairwise: a fixed order, the same on every build.
    std::array<float, kSlots> lastValues{};
    // Each lane's sum, kept from read to read.
    std::array<float, kLanes> lanes_{};
    int newest_ = 0;
};

}  // namespace outpost::lab::flight
