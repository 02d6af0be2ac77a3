// The run-pruned nearest-sample search against the plain scan it stands for.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "lab/navigation/RouteSamples.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::Vec3;

// The scan in order that takes a sample only when strictly nearer.
float scanned(const std::vector<Vec3>& samples, Vec3 target) {
    float nearest = std::numeric_limits<float>::max();
    float best = 0.0f;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const float d = Vec3::distance(target, samples[k]);
        if (d < nearest) {
            nearest = d;
            best = static_cast<float>(k);
        }
    }
    return best;
}

RouteSamples of(const std::vector<Vec3>& samples) {
    RouteSamples route;
    for (std::size_t k = 0; k < samples.size(); ++k)
        route.add(static_cast<float>(k), samples[k]);
    return route;
}

TEST(RouteSamples, AnswersAsTheScanInOrderDoesAroundACurve) {
    std::vector<Vec3> curve;
    for (int k = 0; k < 121; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 121.0f;
        curve.push_back({20.0f * std::cos(a), 6.0f + std::sin(3.0f * a), 11.0f * std::sin(a)});
    }
    const RouteSamples route = of(curve);
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> spread(-40.0f, 40.0f);
    for (int n = 0; n < 2000; ++n) {
        const Vec3 target{spread(generator), spread(generator) / 4.0f, spread(generator)};
        ASSERT_EQ(route.nearest(target), scanned(curve, target)) << n;
    }
}

TEST(RouteSamples, TheFirstOfEqualDistancesWinsAndNoNumberFindsNothing) {
    // The same point in the first and the last run, and a run between that lies farther.
    std::vector<Vec3> samples(20, Vec3{50.0f, 0.0f, 0.0f});
    samples[3] = {1.0f, 0.0f, 0.0f};
    samples[17] = {1.0f, 0.0f, 0.0f};
    samples[18] = {-1.0f, 0.0f, 0.0f};
    const RouteSamples route = of(samples);
    EXPECT_EQ(route.nearest({0.0f, 0.0f, 0.0f}), 3.0f);
    EXPECT_EQ(route.nearest({-0.5f, 0.0f, 0.0f}), 18.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(route.nearest({nan, 0.0f, 0.0f}), 0.0f);
    EXPECT_EQ(RouteSamples{}.nearest({0.0f, 0.0f, 0.0f}), 0.0f);
    EXPECT_EQ(route.nearest({1e30f, 0.0f, 0.0f}), scanned(samples, {1e30f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace outpost::lab::navigation
