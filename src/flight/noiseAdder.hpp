#pragma once
// Noise for one sensed quantity, scaled by how far each read strays from the mean of the
// recent reads: a steady value reads clean, a changing one reads noisy (at most ±0.1).

#include <array>
#include <cstddef>

namespace outpost::platform {
class Random;
}  // namespace outpost::platform

namespace outpost::flight {

class noiseAdder {
public:
    explicit noiseAdder(platform::Random& random) : random_(random) {}

    static constexpr int maxNr = 50;

    float sigma = 1.0f;
    int filled = 0;

    float getNoise(float val);
    // A standard normal draw from the shared generator (polar method, second value dropped).
    float gaussianFloat();
    // A standard normal draw with outliers beyond ±3 replaced by 0, divided by 6.
    float gaussianFloatBetween1_1();

private:
    // Room for eight lanes of seven values; the slots past maxNr stay 0.
    static constexpr std::size_t kLanes = 8;
    static constexpr std::size_t kSlots = 56;

    [[nodiscard]] float windowMean() const;

    platform::Random& random_;
    // The window of the latest reads as a ring: slot newest_ holds the newest value, and the
    // mean is summed in slot order, which keeps a read O(1) apart from the fixed-size sum.
    std::array<float, kSlots> lastValues{};
    int newest_ = 0;
};

}  // namespace outpost::flight
