/*
 * Pins the sign, order and angle conventions of the quaternion type by turning basis vectors and
 * comparing them with known directions. Rotations are compared up to sign through
 * expectSameRotation, turned vectors through expectNear, and exact equality is kept for results
 * that must be the identity or the target itself. The tests share no state, and the random one
 * draws from a fixed seed, so a failure repeats.
 */
#include "engine/core/Quat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/Random.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::engine {
namespace {

using outpost::testing::expectNear;

// Same rotation (q and -q are the same rotation).
void expectSameRotation(Quat a, Quat b, float tol = 1e-5f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so it is
    // 1 or -1 for equal rotations. The cosine is flat there: a tolerance of 1e-5 still lets
    // through about half a degree.
    EXPECT_NEAR(std::abs(Quat::dot(a, b)), 1.0f, tol) << a.x << " " << a.y << " " << a.z << " " << a.w;
}

TEST(QuatTest, TurnAboutUpTurnsForwardTowardRight) {
    expectNear(Quat::angleAxis(90.0f, Vec3::up()) * Vec3::forward(), Vec3::right());
    expectNear(Quat::angleAxis(-90.0f, Vec3::up()) * Vec3::forward(), Vec3::left());
    // The same quarter turn one step on. A mirror that swapped forward and right would pass the
    // first check but fail this one.
    expectNear(Quat::angleAxis(90.0f, Vec3::up()) * Vec3::right(), Vec3::back());
}

TEST(QuatTest, EulerConventions) {
    expectNear(Quat::euler(90.0f, 0.0f, 0.0f) * Vec3::forward(), Vec3::down());
    expectSameRotation(Quat::euler(0.0f, 90.0f, 0.0f), Quat::angleAxis(90.0f, Vec3::up()));
    expectSameRotation(Quat::euler(0.0f, 0.0f, 90.0f), Quat::angleAxis(90.0f, Vec3::forward()));
    expectNear(Quat::euler(0.0f, 0.0f, 90.0f) * Vec3::right(), Vec3::up());
    // z first, then x, then y.
    Quat q = Quat::euler(30.0f, 40.0f, 50.0f);
    // The rightmost factor acts on a vector first, so the product is written y, x, z from the
    // left.
    Quat composed = Quat::angleAxis(40.0f, Vec3::up()) * Quat::angleAxis(30.0f, Vec3::right()) *
                    Quat::angleAxis(50.0f, Vec3::forward());
    expectSameRotation(q, composed);
    expectSameRotation(Quat::euler(Vec3{30.0f, 40.0f, 50.0f}), q);
    EXPECT_EQ(Quat::identity(), (Quat{0, 0, 0, 1}));
    EXPECT_EQ(Quat{}, Quat::identity());
}

TEST(QuatTest, EulerRoundTrip) {
    // In every case x stays within 90 degrees of level, because other triples are not unique: 100,
    // 0, 0 is the same rotation as 80, 180, 180 and could not be compared number by number.
    const Vec3 cases[] = {
        {0, 0, 0},      {10, 20, 30},  {45, 0, 0},     {0, 135, 0}, {0, 0, 300},
        {350, 200, 10}, {80, 270, 45}, {300, 10, 170}, {5, 359, 1},
    };
    for (Vec3 e : cases) {
        Vec3 back = Quat::euler(e).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        expectNear(back, e, 2e-3f);
        expectSameRotation(Quat::euler(back), Quat::euler(e));
    }
    // Any rotation: its euler angles rebuild the same rotation.
    Random r(3);
    for (int i = 0; i < 200; ++i) {
        Quat q =
            Quat{r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f)}.normalized();
        expectSameRotation(Quat::euler(q.eulerAngles()), q, 1e-4f);
    }
    // Gimbal lock still reproduces the same rotation.
    Quat locked = Quat::euler(90.0f, 30.0f, 20.0f);
    // With x at 90 degrees only y minus z counts, so 90, 30, 20 and 90, 10, 0 are one rotation.
    // The angles may come back different, hence the check on the rotation alone.
    expectSameRotation(Quat::euler(locked.eulerAngles()), locked, 1e-4f);
}

TEST(QuatTest, LookRotation) {
    Quat q = Quat::lookRotation(Vec3::right());
    expectNear(q * Vec3::forward(), Vec3::right());
    expectNear(q * Vec3::up(), Vec3::up());
    Vec3 dir = Vec3{1, 1, 1}.normalized();
    // The direction need not be unit length; the result is checked against the normalized one.
    Quat tilted = Quat::lookRotation(Vec3{2, 2, 2});
    expectNear(tilted * Vec3::forward(), dir);
    EXPECT_NEAR((tilted * Vec3::right()).y, 0.0f, 1e-5f);  // right stays horizontal
    EXPECT_GT((tilted * Vec3::up()).y, 0.0f);
    Quat back = Quat::lookRotation(Vec3::back());
    expectNear(back * Vec3::forward(), Vec3::back());
    expectNear(back * Vec3::up(), Vec3::up());
    // Straight up is parallel to the usual up vector, which leaves the roll undetermined, so only
    // the forward direction is checked.
    expectNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up());
    EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
}

TEST(QuatTest, FromToRotation) {
    // Opposite vectors have no single turning axis. Any perpendicular one passes, since only the
    // image of the first vector is checked.
    const std::pair<Vec3, Vec3> cases[] = {
        {Vec3::forward(), Vec3::right()}, {Vec3::up(), {1, 1, 0}},  {Vec3::forward(), Vec3::back()},
        {Vec3::right(), Vec3::left()},    {Vec3::up(), Vec3::up()},
    };
    for (auto [from, to] : cases) {
        expectNear(Quat::fromToRotation(from, to) * from, to.normalized());
    }
}

TEST(QuatTest, CompositionOrderAndInverse) {
    Quat a = Quat::angleAxis(90.0f, Vec3::up());
    Quat b = Quat::angleAxis(90.0f, Vec3::right());
    Vec3 v{0.3f, -0.2f, 0.9f};
    expectNear((a * b) * v, a * (b * v));
    // b first (forward -> down), then a (down stays down).
    expectNear((a * b) * Vec3::forward(), Vec3::down());
    // a first (forward -> right), then b (right stays right).
    expectNear((b * a) * Vec3::forward(), Vec3::right());
    Quat q = Quat::euler(10.0f, 70.0f, -30.0f);
    expectSameRotation(q * q.inverse(), Quat::identity());
    expectNear(q.inverse() * (q * v), v);
    Quat n = Quat{0, 0, 0, 2}.normalized();
    EXPECT_EQ(n, Quat::identity());
}

TEST(QuatTest, AngleSlerpRotateTowards) {
    Quat a = Quat::identity();
    Quat b = Quat::angleAxis(90.0f, Vec3::up());
    EXPECT_NEAR(Quat::angle(a, b), 90.0f, 1e-3f);
    // A turn of 270 degrees is 90 the other way, and the angle reported is the shorter one.
    EXPECT_NEAR(Quat::angle(a, Quat::angleAxis(270.0f, Vec3::up())), 90.0f, 1e-3f);
    EXPECT_NEAR(Quat::angle(b, b), 0.0f, 1e-3f);
    EXPECT_NEAR(Quat::angle(a, Quat::angleAxis(180.0f, Vec3::right())), 180.0f, 1e-3f);
    EXPECT_NEAR(Quat::angle(a, Quat::slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // The fraction is clamped to 0..1, so 2 stops at b and -1 stays at a.
    expectSameRotation(Quat::slerp(a, b, 2.0f), b);
    expectSameRotation(Quat::slerp(a, b, -1.0f), a);
    Quat step = Quat::rotateTowards(a, b, 30.0f);
    EXPECT_NEAR(Quat::angle(a, step), 30.0f, 1e-3f);
    EXPECT_NEAR(Quat::angle(step, b), 60.0f, 1e-3f);
    // The step of 120 exceeds the 90 left, so the target itself comes back.
    EXPECT_EQ(Quat::rotateTowards(a, b, 120.0f), b);
}

}  // namespace
}  // namespace outpost::engine
