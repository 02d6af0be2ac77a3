/*
 * Feeds known sequences to the sensor noise and checks how it depends on the last 50 reads. A
 * steady value comes back exactly, because its window has no spread; a changing one gets noise of
 * at most 0.1. The random source is seeded in each test, so the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.hpp"
#include "lab/flight/noiseAddVector3.hpp"
#include "lab/flight/noiseAdder.hpp"

namespace outpost::lab::flight {
namespace {

class SteadyValue : public ::testing::TestWithParam<float> {};

TEST_P(SteadyValue, ReadsExactly) {
    engine::Random random(7);
    NoiseDraws draws(random);
    noiseAdder noise(draws);
    // 120 reads fill the window and then replace all of it. Values such as 0.1 have no exact
    // binary form, so this also demands that equal samples give a spread of exactly 0, with no
    // rounding left over.
    for (int i = 0; i < 120; ++i) {
        ASSERT_EQ(noise.getNoise(GetParam()), GetParam()) << "read " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, SteadyValue, ::testing::Values(0.0f, 0.1f, -3.7f, 5.0f, 1234.567f),
                         [](const auto& info) {
                             std::string name = "Value";
                             // Test names may hold only letters, digits and underscores, so -3.7
                             // becomes ValueMinus3_7.
                             for (const char c : ::testing::PrintToString(info.param)) {
                                 if (c == '-') {
                                     name += "Minus";
                                 } else if (c == '.') {
                                     name += '_';
                                 } else {
                                     name += c;
                                 }
                             }
                             return name;
                         });

TEST(NoiseWindow, FortyNineZerosAndATen) {
    engine::Random random(3);
    NoiseDraws draws(random);
    noiseAdder noise(draws);
    for (int i = 0; i < 49; ++i) {
        noise.getNoise(0.0f);
    }
    const float read = noise.getNoise(10.0f);
    // The mean is 0.2, so the squared deviations add up to 49 * 0.04 + 9.8 * 9.8 = 98, and 98 / 49
    // = 2. sigma is thus the sample variance, with no square root taken.
    EXPECT_EQ(noise.sigma, 2.0f);
    EXPECT_NEAR(read, 10.0f, 0.1f);
}

TEST(NoiseWindow, ForgetsTheOldestAfterFiftyReads) {
    engine::Random random(3);
    NoiseDraws draws(random);
    noiseAdder noise(draws);
    for (int i = 0; i < 50; ++i) {
        noise.getNoise(0.0f);
    }
    // After 49 fives one zero is still in the window and keeps sigma above 0. The next five pushes
    // it out.
    for (int i = 0; i < 49; ++i) {
        noise.getNoise(5.0f);
    }
    EXPECT_GT(noise.sigma, 0.0f);
    EXPECT_EQ(noise.getNoise(5.0f), 5.0f);
    EXPECT_EQ(noise.sigma, 0.0f);
    EXPECT_EQ(noise.filled, noiseAdder::maxNr);
}

TEST(NoiseWindow, AChangingValueNeverStraysMoreThanATenth) {
    engine::Random random(11);
    NoiseDraws draws(random);
    noiseAdder noise(draws);
    for (int i = 0; i < 2000; ++i) {
        // 37 and 101 share no factor, so the values jump through all whole numbers from -50 to 50
        // before they repeat, which keeps the spread large.
        const auto value = static_cast<float>((i * 37) % 101) - 50.0f;
        ASSERT_NEAR(noise.getNoise(value), value, 0.1f);
    }
}

TEST(Gaussian, BoundedDrawStaysWithinHalf) {
    engine::Random random(5);
    NoiseDraws draws(random);
    noiseAdder noise(draws);
    for (int i = 0; i < 100000; ++i) {
        // The limits are half a unit to either side, although the name mentions 1.
        const float g = noise.gaussianFloatBetween1_1();
        ASSERT_GE(g, -0.5f);
        ASSERT_LE(g, 0.5f);
    }
}

TEST(Gaussian, StandardNormalHasZeroMeanAndUnitVariance) {
    engine::Random random(5);
    NoiseDraws draws(random);
    noiseAdder noise(draws);
    constexpr int kDraws = 100000;
    double sum = 0.0;
    double squares = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const double g = noise.gaussianFloat();
        sum += g;
        squares += g * g;
    }
    // With 100000 draws the standard error is about 0.003 for the mean and 0.0045 for the
    // variance, so 0.02 leaves ample room. The mean square stands for the variance only because
    // the mean is close to 0.
    EXPECT_NEAR(sum / kDraws, 0.0, 0.02);
    EXPECT_NEAR(squares / kDraws, 1.0, 0.02);
}

// Each adder has its own generator, so taking turns would break the match if any draw came from
// shared state.
TEST(Gaussian, SameSeedSameDraws) {
    engine::Random a(42);
    engine::Random b(42);
    NoiseDraws drawsA(a);
    NoiseDraws drawsB(b);
    noiseAdder na(drawsA);
    noiseAdder nb(drawsB);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(na.gaussianFloat(), nb.gaussianFloat());
    }
}

TEST(VectorNoise, EachComponentHasItsOwnWindow) {
    engine::Random random(9);
    NoiseDraws draws(random);
    noiseAddVector3 noise(draws);
    for (int i = 0; i < 50; ++i) {
        noise.getNoise({1.0f, 2.0f, 3.0f});
    }
    // Only z changes, so x and y still see steady windows and come back exact. One window shared
    // by the three would put noise on them as well.
    const engine::Vec3 read = noise.getNoise({1.0f, 2.0f, 30.0f});
    EXPECT_EQ(read.x, 1.0f);
    EXPECT_EQ(read.y, 2.0f);
    EXPECT_NE(read.z, 30.0f);
    EXPECT_NEAR(read.z, 30.0f, 0.1f);
}

}  // namespace
}  // namespace outpost::lab::flight
