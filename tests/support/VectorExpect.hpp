#pragma once
// Expectations on vectors that allow for rounding, component by component.

#include <gtest/gtest.h>

#include "engine/core/Vec3.hpp"

namespace outpost::testing {

inline void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace outpost::testing
