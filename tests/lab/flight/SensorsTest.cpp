/*
 * Checks the drone's sensors against poses and motions whose readings can be worked out by hand.
 * Each test builds a drone through DroneFixture, gives its body a rotation or velocity, and reads
 * the sensor either directly or after physics steps. Readings are in the flight frame, which is
 * turned 45 degrees from the body; facing() makes up for that, so facing(0) lines the flight frame
 * up with the world axes. Tests that step the world first call holdStill, since gravity or the
 * controller would otherwise move the body. Rates need earlier steps to compare with, so the
 * number of steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DroneFixture.hpp"
#include "lab/flight/GPS.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::flight::test {
namespace {

struct FacingCase {
    const char* name;
    float degrees;  // from +z toward +x
    float x;        // the drone's world x
    // In half turns, positive toward -x: -90 degrees reads 0.5. Facing -z from x = 1000, the pole
    // 40000 units away lies atan(1000 / 40000), about 1.432 degrees, off the axis, so the size is
    // 1 - 1.432 / 180 = 0.992044.
    float yaw;
};

class Facings : public ::testing::TestWithParam<FacingCase> {};

TEST_P(Facings, ReadTheirHeading) {
    const FacingCase& c = GetParam();
    DroneFixture drone(facing(c.degrees), {c.x, 5.0f, 0.0f});
    EXPECT_NEAR(drone.mag.getYawINT(), c.yaw, 1e-3f);
}

// Facing -z the sign is that of the side pair farther from the pole at +z; at 40000 units
// the two sides differ in float only when the drone stands far off x = 0, and equal
// distances read -1.
INSTANTIATE_TEST_SUITE_P(Headings, Facings,
                         ::testing::Values(FacingCase{"AlongPlusZ", 0.0f, 0.0f, 0.0f},
                                           FacingCase{"AlongMinusX", -90.0f, 0.0f, 0.5f},
                                           FacingCase{"AlongPlusX", 90.0f, 0.0f, -0.5f},
                                           FacingCase{"AlongMinusZSidesEqual", 180.0f, 0.0f, -1.0f},
                                           FacingCase{"AlongMinusZLeftFarther", 180.0f, 1000.0f, 0.992044f},
                                           FacingCase{"AlongMinusZRightFarther", 180.0f, -1000.0f, -0.992044f}),
                         outpost::testing::caseName);

TEST(Magnetometer, TurnRateTakesTheShortWayAcrossTheBack) {
    DroneFixture drone(facing(-178.2f));
    drone.holdStill();
    // Gives the sensor a first heading, 178.2 / 180 = 0.99, from which the next step measures the
    // turn.
    drone.step();
    ASSERT_NEAR(drone.mag.yaw, 0.99f, 1e-3f);
    drone.body.transform().setRotation(facing(178.2f));
    drone.step();
    ASSERT_NEAR(drone.mag.yaw, -0.99f, 1e-3f);
    // The raw difference is -0.99 - 0.99 = -1.98, nearly a full turn; the short way round is -1.98
    // + 2 = 0.02, covered in a step of 0.02 s. Without the wrap the rate would read about -99.
    EXPECT_NEAR(drone.mag.yawVel, 0.02f / 0.02f, 0.05f);
}

TEST(Magnetometer, HeadingTowardAPoint) {
    DroneFixture drone;
    EXPECT_NEAR(drone.mag.getYawToCenterOn(Vec3{0.0f, 0.0f, 100.0f}), 0.0f, 1e-4f);
    EXPECT_NEAR(drone.mag.getYawToCenterOn(Vec3{-100.0f, 0.0f, 0.0f}), 0.5f, 1e-4f);
    // This overload takes x and z as separate numbers, so the point lies along +x and reads -0.5,
    // the mirror image of the line above.
    EXPECT_NEAR(drone.mag.getYawToCenterOn(100.0f, 0.0f), -0.5f, 1e-4f);
}

struct LocalPointCase {
    const char* name;
    Vec3 offset;  // from the drone, which faces +z
    Vec3 local;
};

class WorldToLocal : public ::testing::TestWithParam<LocalPointCase> {};

TEST_P(WorldToLocal, PutsThePointInTheFlightFrame) {
    DroneFixture drone;
    const Vec3 world = drone.body.transform().position() + GetParam().offset;
    // The drone's flight frame matches the world axes here, so the result equals the offset. In
    // the body's own frame, 45 degrees off, a point 5 ahead would be split into parts of about
    // 3.54 on two axes.
    const Vec3 local = drone.mag.worldToLocalPoint(world, world);
    EXPECT_NEAR(local.x, GetParam().local.x, 1e-3f);
    EXPECT_NEAR(local.y, GetParam().local.y, 1e-3f);
    EXPECT_NEAR(local.z, GetParam().local.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, WorldToLocal,
                         ::testing::Values(LocalPointCase{"Ahead", {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 5.0f}},
                                           LocalPointCase{"ToTheRight", {5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},
                                           LocalPointCase{"Behind", {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -5.0f}}),
                         outpost::testing::caseName);

TEST(Gyro, LevelAtRestReadsZero) {
    DroneFixture drone;
    drone.holdStill();
    // Several steps, so that velocities and accelerations come from real earlier readings; level
    // and at rest they must be exactly zero, with no noise added.
    for (int i = 0; i < 5; ++i)
        drone.step();
    EXPECT_EQ(drone.gyro.getPitch(), 0.0f);
    EXPECT_EQ(drone.gyro.getRoll(), 0.0f);
    EXPECT_EQ(drone.gyro.getPitchVel(), 0.0f);
    EXPECT_EQ(drone.gyro.getRollVel(), 0.0f);
    EXPECT_EQ(drone.gyro.getPitchAcc(), 0.0f);
    EXPECT_EQ(drone.gyro.getRollAcc(), 0.0f);
}

TEST(Gyro, RotorSpacingIsTheFrontToBackDistance) {
    scenes::DroneConfig config;
    config.rotorSpacing = 0.5f;
    DroneFixture drone(facing(0.0f), {0.0f, 5.0f, 0.0f}, config);
    drone.holdStill();
    drone.step();
    // Front to back runs across the diagonal of the rotor square, because the flight frame is
    // turned 45 degrees: a side of 0.5 gives about 0.707.
    EXPECT_NEAR(drone.gyro.distanceBetweenHelixes, 0.5f * std::sqrt(2.0f), 1e-5f);
}

struct TiltCase {
    const char* name;
    Vec3 axis;  // in the world, for a drone facing +z
    float degrees;
    float pitch;
    float roll;
};

class Tilts : public ::testing::TestWithParam<TiltCase> {};

TEST_P(Tilts, ReadAsTheSineOfTheTilt) {
    const TiltCase& c = GetParam();
    // The tilt is multiplied on the left, so it acts after the facing and about a world axis; the
    // other order would tilt about the body's turned axes.
    DroneFixture drone(Quat::angleAxis(c.degrees, c.axis) * facing(0.0f));
    drone.holdStill();
    drone.step();
    // The reading is a height difference divided by the rotor distance, which is the sine of the
    // tilt: about 0.174 for 10 degrees, positive with the nose down.
    EXPECT_NEAR(drone.gyro.pitch, c.pitch, 1e-4f);
    EXPECT_NEAR(drone.gyro.roll, c.roll, 1e-4f);
}

// A positive turn about +x tilts +z toward -y; a negative turn about +z lowers +x.
INSTANTIATE_TEST_SUITE_P(
    Attitudes, Tilts,
    ::testing::Values(TiltCase{"NoseDown", Vec3::right(), 10.0f, std::sin(10.0f * 3.14159265f / 180.0f), 0.0f},
                      TiltCase{"NoseUp", Vec3::right(), -10.0f, -std::sin(10.0f * 3.14159265f / 180.0f), 0.0f},
                      TiltCase{"BankedRight", Vec3::forward(), -10.0f, 0.0f, std::sin(10.0f * 3.14159265f / 180.0f)},
                      TiltCase{"BankedLeft", Vec3::forward(), 10.0f, 0.0f, -std::sin(10.0f * 3.14159265f / 180.0f)}),
    outpost::testing::caseName);

TEST(Gyro, RatesAreOfTheRawHeightDifference) {
    DroneFixture drone;
    drone.holdStill();
    drone.step();
    // The level steps leave a height difference and a rate of zero behind, so the next step's
    // changes come from the tilt alone.
    drone.step();
    const float spacing = drone.gyro.distanceBetweenHelixes;
    drone.body.transform().setRotation(Quat::angleAxis(10.0f, Vec3::right()) * facing(0.0f));
    drone.step();
    // pitch is already divided by the spacing, so multiplying by it restores the height difference
    // that the rate is based on.
    EXPECT_NEAR(drone.gyro.pitchVel, drone.gyro.pitch * spacing / 0.02f, 1e-3f);
    EXPECT_NEAR(drone.gyro.pitchAcc, drone.gyro.pitchVel / 0.02f, 1e-1f);
}

struct VelocityCase {
    const char* name;
    float degrees;  // the drone's facing
    Vec3 world;
    Vec3 flight;
};

class FlightFrame : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(FlightFrame, TurnsVelocityOntoForwardAndRight) {
    const VelocityCase& c = GetParam();
    DroneFixture drone(facing(c.degrees));
    drone.holdStill();
    // Drag would slow the body between the steps and spoil the comparison with the velocity set
    // below.
    drone.rigidbody.setDrag(0.0f);
    drone.rigidbody.setVelocity(c.world);
    drone.step();
    drone.step();
    const Vec3 v = drone.acc.LocalLinearVelocity;
    EXPECT_NEAR(v.x, c.flight.x, 1e-4f);
    EXPECT_NEAR(v.y, c.flight.y, 1e-4f);
    EXPECT_NEAR(v.z, c.flight.z, 1e-4f);
}

// The flight frame has x to the right and z ahead. Facing +x, the right-hand side is world -z, so
// a world velocity of z = -2 reads as x = 2. Climbing is unaffected by the facing.
INSTANTIATE_TEST_SUITE_P(
    Velocities, FlightFrame,
    ::testing::Values(VelocityCase{"AheadFacingPlusZ", 0.0f, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}},
                      VelocityCase{"RightFacingPlusZ", 0.0f, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
                      VelocityCase{"AheadFacingPlusX", 90.0f, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}},
                      VelocityCase{"RightFacingPlusX", 90.0f, {0.0f, 0.0f, -2.0f}, {2.0f, 0.0f, 0.0f}},
                      VelocityCase{"Climbing", 30.0f, {0.0f, 1.5f, 0.0f}, {0.0f, 1.5f, 0.0f}}),
    outpost::testing::caseName);

TEST(Accelerometer, TinyComponentsReadZeroBeforeNoise) {
    DroneFixture drone;
    drone.holdStill();
    drone.rigidbody.setDrag(0.0f);
    // The two small components lie just under 0.0001 and must read as exact zeros, while the 2.0
    // shows that the body really moves.
    drone.rigidbody.setVelocity({0.00005f, 0.00009f, 2.0f});
    drone.step();
    drone.step();
    EXPECT_EQ(drone.acc.LocalLinearVelocity.x, 0.0f);
    EXPECT_EQ(drone.acc.LocalLinearVelocity.y, 0.0f);
    EXPECT_EQ(drone.acc.LocalLinearAcceleration, Vec3::zero());
    EXPECT_EQ(drone.acc.LV.y, 0.0f);
}

TEST(Barometer, DifferentiatesTheHeight) {
    DroneFixture drone;
    drone.holdStill();
    drone.rigidbody.setDrag(0.0f);
    drone.rigidbody.setVelocity({0.0f, 1.0f, 0.0f});
    drone.step();
    drone.step();
    // Speed takes two heights and acceleration takes two speeds, so three steps are needed before
    // both are meaningful.
    drone.step();
    EXPECT_NEAR(drone.bar.verticalSpeed, 1.0f, 1e-3f);
    EXPECT_NEAR(drone.bar.verticalAcc, 0.0f, 1e-1f);
    // The height is measured before the step that moved the body on.
    EXPECT_NEAR(drone.bar.getHeight(), drone.body.transform().position().y - 0.02f, 1e-5f);
}

TEST(GPS, ReadsWorldXAndZ) {
    DroneFixture drone(facing(0.0f), {3.0f, 5.0f, -4.0f});
    // Read without a step, straight from the starting position; the height of 5 is left out and z
    // comes second.
    const auto coords = drone.body.getComponent<GPS>()->getCoords();
    EXPECT_EQ(coords[0], 3.0f);
    EXPECT_EQ(coords[1], -4.0f);
}

}  // namespace
}  // namespace outpost::lab::flight::test
