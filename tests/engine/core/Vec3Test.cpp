/*
 * Checks the vector type's arithmetic, directions and geometric helpers, then the scalar helpers
 * in Mathf, against values small enough to work out by hand. Exact equality is used where the
 * result must be exact, such as a clamped end point or a zero fallback, and a tolerance where
 * square roots or angles bring in rounding. Much of it covers degenerate input: zero vectors,
 * overlong steps and fractions outside 0..1.
 */
#include "engine/core/Vec3.hpp"

#include <gtest/gtest.h>

#include "engine/core/Mathf.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::engine {
namespace {

using outpost::testing::expectNear;

TEST(Vec3Test, ArithmeticAndIndex) {
    constexpr Vec3 a{1, 2, 3};
    constexpr Vec3 b{4, 5, 6};
    // Evaluated while compiling, so these operators must stay constexpr or the file no longer
    // builds.
    static_assert(a + b == Vec3{5, 7, 9});
    static_assert(b - a == Vec3{3, 3, 3});
    static_assert(-a == Vec3{-1, -2, -3});
    static_assert(a * 2.0f == 2.0f * a);
    static_assert(b / 2.0f == Vec3{2, 2.5f, 3});
    static_assert(a[0] == 1 && a[1] == 2 && a[2] == 3);
    Vec3 c = a;
    // Adding b and taking a away leaves b, 4, 5, 6; times 2 and divided by 4 gives 2, 2.5, 3.
    c += b;
    c -= a;
    c *= 2.0f;
    c /= 4.0f;
    EXPECT_EQ(c, (Vec3{2, 2.5f, 3}));
    c[1] = 7.0f;
    EXPECT_EQ(c.y, 7.0f);
    EXPECT_NE(a, b);
}

TEST(Vec3Test, MagnitudeAndNormalized) {
    EXPECT_FLOAT_EQ((Vec3{3, 4, 0}).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ((Vec3{3, 4, 0}).sqrMagnitude(), 25.0f);
    expectNear((Vec3{0, 0, 10}).normalized(), Vec3::forward());
    // A vector this short counts as having no direction and becomes zero instead of being scaled
    // up to length 1.
    EXPECT_EQ((Vec3{1e-6f, 0, 0}).normalized(), Vec3::zero());
    EXPECT_EQ(Vec3::zero().normalized(), Vec3::zero());
}

TEST(Vec3Test, Directions) {
    EXPECT_EQ(Vec3::forward(), (Vec3{0, 0, 1}));
    EXPECT_EQ(Vec3::right(), (Vec3{1, 0, 0}));
    EXPECT_EQ(Vec3::up(), (Vec3{0, 1, 0}));
    EXPECT_EQ(Vec3::back(), -Vec3::forward());
    EXPECT_EQ(Vec3::left(), -Vec3::right());
    EXPECT_EQ(Vec3::down(), -Vec3::up());
    EXPECT_EQ(Vec3::one(), (Vec3{1, 1, 1}));
}

TEST(Vec3Test, DotCrossScale) {
    // Right cross up is forward, and swapping the operands flips the sign.
    EXPECT_EQ(Vec3::cross({1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(Vec3::cross({0, 1, 0}, {1, 0, 0}), (Vec3{0, 0, -1}));
    EXPECT_FLOAT_EQ(Vec3::dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_EQ(Vec3::scale({1, 2, 3}, {2, 3, 4}), (Vec3{2, 6, 12}));
}

TEST(Vec3Test, AngleTable) {
    struct Case {
        Vec3 a, b;
        float degrees;
    };
    // Inputs need not be unit length, and an angle with a zero vector is defined as 0, not as the
    // NaN a plain division would give.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f}, {{1, 0, 0}, {1, 0, 0}, 0.0f}, {{1, 0, 0}, {-2, 0, 0}, 180.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f}, {{1, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Vec3::angle(c.a, c.b), c.degrees, 1e-3f);
}

TEST(Vec3Test, MoveTowardsNeverOvershoots) {
    Vec3 target{10, 0, 0};
    Vec3 p{};
    // Steps of 3 reach 3, 6 and 9; the fourth has only 1 left and must land exactly on 10.
    for (int i = 0; i < 4; ++i)
        p = Vec3::moveTowards(p, target, 3.0f);
    EXPECT_EQ(p, target);
    expectNear(Vec3::moveTowards({0, 0, 0}, {0, 0, 10}, 4.0f), {0, 0, 4});
    EXPECT_EQ(Vec3::moveTowards({0, 0, 0}, {0, 3, 4}, 100.0f), (Vec3{0, 3, 4}));
}

TEST(Vec3Test, LerpDistanceProjectClamp) {
    EXPECT_EQ(Vec3::lerp({0, 0, 0}, {10, 20, 30}, 0.5f), (Vec3{5, 10, 15}));
    EXPECT_EQ(Vec3::lerp({0, 0, 0}, {10, 20, 30}, 2.0f), (Vec3{10, 20, 30}));
    EXPECT_EQ(Vec3::lerp({0, 0, 0}, {10, 20, 30}, -1.0f), (Vec3{0, 0, 0}));
    EXPECT_EQ(Vec3::lerpUnclamped({0, 0, 0}, {1, 2, 3}, 2.0f), (Vec3{2, 4, 6}));
    EXPECT_FLOAT_EQ(Vec3::distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // The axis has length 2, so its squared length has to be divided out: 4 * 2 / 4 = 2, times the
    // axis gives y = 4.
    expectNear(Vec3::project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    // A zero axis would make that a division by zero; the result is the zero vector.
    EXPECT_EQ(Vec3::project({3, 4, 5}, Vec3::zero()), Vec3::zero());
    expectNear(Vec3::projectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5});
    expectNear(Vec3::clampMagnitude({0, 3, 4}, 1.0f), {0, 0.6f, 0.8f});
    EXPECT_EQ(Vec3::clampMagnitude({0, 3, 4}, 10.0f), (Vec3{0, 3, 4}));
}

TEST(Vec3Test, MathfHelpers) {
    EXPECT_EQ(Mathf::clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // Zero counts as positive, so the sign is never 0.
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-2.0f), -1.0f);
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    EXPECT_NEAR(Mathf::repeat(370.0f, 360.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::repeat(-10.0f, 360.0f), 350.0f, 1e-4f);
    EXPECT_NEAR(Mathf::deltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::deltaAngle(10.0f, 350.0f), -20.0f, 1e-4f);
    // Half a turn reads as +180 from either side, which leaves -180 out of the range.
    EXPECT_NEAR(Mathf::deltaAngle(0.0f, 180.0f), 180.0f, 1e-4f);
    EXPECT_NEAR(Mathf::deltaAngle(180.0f, 0.0f), 180.0f, 1e-4f);
}

}  // namespace
}  // namespace outpost::engine
