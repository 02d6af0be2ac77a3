/*
 * Checks the clamping and scaling helpers of droneSettings at and around their bounds, and that
 * the cascade gains belong to a world. Single results sit in a table; inclusive ranges, NaN and
 * vectors have tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lab/flight/droneSettings.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::flight {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// got is computed while the table is built, before the test body runs, so the body only compares.
// Exact comparison works for the clamps because they return either the input or the bound.
struct RangeCase {
    const char* name;
    float got;
    float expected;
};

class RangeOperations : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeOperations, GiveTheTabledResult) { EXPECT_EQ(GetParam().got, GetParam().expected); }

// (0 + 3) / 6 = 0.5 and (9 + 3) / 6 = 2, so normalizeBetween does not limit its result. The
// zeroing bound is inclusive: 0.0001 becomes 0 while 0.00011 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeOperations,
    ::testing::Values(RangeCase{"AbsRangeBelow", droneSettings::keepOnAbsRange(-7.0f, 5.0f), -5.0f},
                      RangeCase{"AbsRangeAbove", droneSettings::keepOnAbsRange(7.0f, 5.0f), 5.0f},
                      RangeCase{"AbsRangeInside", droneSettings::keepOnAbsRange(-4.5f, 5.0f), -4.5f},
                      RangeCase{"RangeAbove", droneSettings::keepOnRange(2.0f, 0.0f, 1.0f), 1.0f},
                      RangeCase{"RangeBelow", droneSettings::keepOnRange(-0.5f, 0.0f, 1.0f), 0.0f},
                      RangeCase{"ZeroAtTheBound", droneSettings::setZeroIflessThan(0.0001f, 0.0001f), 0.0f},
                      RangeCase{"ZeroAtTheNegativeBound", droneSettings::setZeroIflessThan(-0.0001f, 0.0001f), 0.0f},
                      RangeCase{"KeptAboveTheBound", droneSettings::setZeroIflessThan(0.00011f, 0.0001f), 0.00011f},
                      RangeCase{"NormalizeMiddle", droneSettings::normalizeBetween(0.0f, -3.0f, 3.0f), 0.5f},
                      RangeCase{"NormalizeUnclamped", droneSettings::normalizeBetween(9.0f, -3.0f, 3.0f), 2.0f}),
    outpost::testing::caseName);

TEST(RangeOperations, InsideRangeIncludesBothEnds) {
    EXPECT_TRUE(droneSettings::isInsideRange(3.0f, -3.0f, 3.0f));
    EXPECT_TRUE(droneSettings::isInsideRange(-3.0f, -3.0f, 3.0f));
    EXPECT_FALSE(droneSettings::isInsideRange(3.0001f, -3.0f, 3.0f));
}

TEST(RangeOperations, NaNPassesBothClamps) {
    // Comparisons with NaN are false, so neither bound is taken. Code that may hold a NaN needs a
    // clamp such as the controller's keepOnRange01, which turns it into 0.
    EXPECT_TRUE(std::isnan(droneSettings::keepOnRange(kNaN, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(droneSettings::keepOnAbsRange(kNaN, 5.0f)));
}

TEST(RangeOperations, SetZeroActsOnEachComponent) {
    const auto v = droneSettings::setZeroIflessThan(engine::Vec3{0.00005f, -2.0f, -0.0001f}, 0.0001f);
    EXPECT_EQ(v, (engine::Vec3{0.0f, -2.0f, 0.0f}));
}

TEST(CascadeGains, EachWorldStartsFromTheDefaults) {
    testing::TestWorld first;
    // Written while first is the only world. Once second exists the same calls reach its gains,
    // and in(first) still finds the 9.
    droneSettings::constAxisIdealVelocity() = 9.0f;
    droneSettings::constHorizontalIdealAcceler() = 9.0f;
    testing::TestWorld second;
    EXPECT_EQ(droneSettings::constAxisIdealVelocity(), 0.482393f);
    EXPECT_EQ(droneSettings::constHorizontalIdealAcceler(), 0.9398623f);
    EXPECT_EQ(droneSettings::constAxisIdealVelocity.in(first), 9.0f);
}

}  // namespace
}  // namespace outpost::lab::flight
