#pragma once
// Expectations on vectors that allow for rounding, component by component.

#include <gtest/gtest.h>

#include "platform/core/Vec3.hpp"

namespace outpost::testing {

inline void expectNear(platform::Vec3 actual, platform::Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace outpost::testing
