/*
 * Calls the drone controller's stabilization loops directly on a drone whose state is set by hand,
 * then reads what they did. Two results are checked: the error handed to a loop's PID, kept in
 * lastErr, which shows the clamps and gains ahead of it, and the four rotor commands, which show
 * the signs. The tables push an input past a clamp or across a change of gain, and their expected
 * numbers are products of gains and limits. Each table case builds its own drone, since a PID that
 * has just sampled needs more time before it samples again.
 */
#include <gtest/gtest.h>

#include "DroneFixture.hpp"
#include "lab/flight/droneSettings.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::flight::test {
namespace {

// A level drone at rest facing +z whose controller has started; the loops are called directly,
// with each PID one call from its next sample. The sensors' windows are fresh, so the first
// read of every quantity is exact.
struct LoopDrone : DroneFixture {
    // The frame has to come first: the default PIDs are created in it, and the pointers used below
    // are empty until then. Its length of zero lets no time pass.
    LoopDrone() {
        world.runFrame(0.0f);
        mag.yaw = 0.0f;
        // Without this head start the first call of a loop would only add time, and lastErr would
        // not show the error just computed.
        for (PID* pid : {c().yPID.get(), c().zPID.get(), c().xPID.get(), c().pitchPID.get(), c().rollPID.get(),
                         c().yawPID.get()}) {
            pid->accDTime = 0.06f;
        }
    }
    droneMovementController& c() { return controller; }
    [[nodiscard]] float sum() const { return controller.pV1 + controller.pV2 + controller.pO1 + controller.pO2; }
};

TEST(AltitudeLoop, AtRestOnTheTargetHeightDoesNothing) {
    LoopDrone drone;
    drone.controller.yStabilization(5.0f);
    EXPECT_EQ(drone.sum(), 0.0f);
    // The unchanged time shows that the loop never reached its PID; a PID fed with a zero error
    // would still have taken its sample.
    EXPECT_EQ(drone.controller.yPID->accDTime, 0.06f);
    EXPECT_EQ(drone.controller.yPID->totErr, 0.0f);
}

TEST(AltitudeLoop, BelowTheTargetRaisesAllFourCommands) {
    LoopDrone drone;
    drone.controller.yStabilization(6.0f);
    const droneMovementController& c = drone.controller;
    EXPECT_GT(c.pV1, 0.0f);
    // Height is corrected by the same amount on each rotor, so the correction adds no pitch, roll
    // or yaw.
    EXPECT_EQ(c.pV1, c.pV2);
    EXPECT_EQ(c.pV1, c.pO1);
    EXPECT_EQ(c.pV1, c.pO2);
}

// pidError is the wanted acceleration after both clamps; for a drone at rest that is the whole
// error.
struct AltitudeCase {
    const char* name;
    float heightError;
    float accelerationGain;
    float pidError;
};

class AltitudeClamps : public ::testing::TestWithParam<AltitudeCase> {};

TEST_P(AltitudeClamps, LimitTheWantedSpeed) {
    const AltitudeCase& a = GetParam();
    LoopDrone drone;
    // The gains are kept per world, so they are read once the drone's world exists.
    const float kvv = droneSettings::constVerticalIdealVelocity();
    const float k = droneSettings::constAxisIdealVelocity();
    drone.controller.setConsts(kvv, a.accelerationGain, k, k, k, k, k);
    drone.controller.yStabilization(5.0f + a.heightError);
    // With 100 and a gain of 0.1 the speed is cut to 15, and 15 * 0.1 = 1.5. With the default gain
    // 15 would give 10.07 and is cut to 3, while -8 gives -5.37 and passes, so the acceleration
    // limits differ between up and down.
    EXPECT_FLOAT_EQ(drone.controller.yPID->lastErr, a.pidError);
}

// 100 * 0.385772 asks for 38.6 m/s: 15 at most upward, -8 downward. A small acceleration gain
// keeps the wanted acceleration inside its own limits, so the speed limit shows.
INSTANTIATE_TEST_SUITE_P(
    Errors, AltitudeClamps,
    ::testing::Values(AltitudeCase{"Up", 100.0f, 0.1f, 1.5f}, AltitudeCase{"Down", -100.0f, 0.1f, -0.8f},
                      AltitudeCase{"DownWithTheDefaultGain", -100.0f, droneSettings::kVerticalIdealAcceler,
                                   -8.0f * 0.6716582f},
                      AltitudeCase{"UpAccelerationLimit", 100.0f, droneSettings::kVerticalIdealAcceler, 3.0f}),
    outpost::testing::caseName);

// Headings count half turns: 1 and -1 both face backward, and a full turn is 2. returned is the
// plain |yaw - idealYaw|, not wrapped, so it can exceed 1.
struct HeadingCase {
    const char* name;
    float yaw;
    float idealYaw;
    float pidError;
    float returned;
};

class HeadingLoop : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingLoop, WrapsAndPicksItsGain) {
    const HeadingCase& h = GetParam();
    LoopDrone drone;
    drone.mag.yaw = h.yaw;
    // AcrossTheBack: -0.9 - 0.9 = -1.8, wrapped by 2 to 0.2, so the PID gets 0.2 * 50 * 0.2 * Kyv
    // = 2 * Kyv, yet the call returns 1.8. The gain is -50 up to and including 0.3 and -10 above
    // it: 0.3 gives 4.5 * Kyv, 0.31 only 0.961 * Kyv.
    const float r = drone.controller.yawStabilization(h.idealYaw);
    EXPECT_NEAR(drone.controller.yawPID->lastErr, h.pidError, 1e-5f);
    EXPECT_NEAR(r, h.returned, 1e-6f);
}

constexpr float kKyv = droneSettings::kYawIdealVelocity;

// e = yaw - idealYaw, wrapped the short way; the PID sees |e| * g * (-(e * Kyv) - rate).
INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingLoop,
    ::testing::Values(HeadingCase{"AcrossTheBack", -0.9f, 0.9f, 0.2f * -50.0f * -(0.2f * kKyv), 1.8f},
                      HeadingCase{"GainAtPointThree", 0.0f, -0.3f, 0.3f * -50.0f * -(0.3f * kKyv), 0.3f},
                      HeadingCase{"GainAbovePointThree", 0.0f, -0.31f, 0.31f * -10.0f * -(0.31f * kKyv), 0.31f},
                      HeadingCase{"TurningTheOtherWay", 0.0f, 0.31f, 0.31f * -10.0f * (0.31f * kKyv), 0.31f}),
    outpost::testing::caseName);

// A plain test can share the suite's name, because the table's tests are registered under the
// prefix Headings/.
TEST(HeadingLoop, AcrossTheBackTurnsTowardLowerHeading) {
    LoopDrone drone;
    drone.mag.yaw = -0.9f;
    drone.controller.yawStabilization(0.9f);
    // More on the V diagonal turns the body clockwise, from -0.9 on through -1.
    EXPECT_GT(drone.controller.pV1, 0.0f);
    EXPECT_LT(drone.controller.pO1, 0.0f);
}

struct PositionCase {
    const char* name;
    float target;
    float gain;  // both position gains; 0 keeps the default ones
    float pidError;
};

class PositionLoops : public ::testing::TestWithParam<PositionCase> {};

// The drone stands at 0 on both axes, so the target coordinate is also the distance. A new drone
// for each call lets z and x be measured from the same state.
float runPositionLoop(bool forward, const PositionCase& p) {
    LoopDrone drone;
    if (p.gain > 0.0f) {
        const float k = droneSettings::constVerticalIdealVelocity();
        // The third and fourth arguments are the axis speed and acceleration gains, which the z
        // and x loops share.
        drone.controller.setConsts(k, k, p.gain, p.gain, k, k, k);
    }
    droneMovementController& c = drone.controller;
    if (forward) {
        c.zStabilization(p.target);
        return c.zPID->lastErr;
    }
    c.xStabilization(p.target);
    return c.xPID->lastErr;
}

TEST_P(PositionLoops, ForwardClampsDistanceSpeedAndAcceleration) {
    // DistanceCut tells the cut of the distance from the speed limit: uncut, 100 * 0.1 = 10 would
    // be held to 5 and give 0.5, not 0.3.
    EXPECT_FLOAT_EQ(runPositionLoop(true, GetParam()), GetParam().pidError);
}

TEST_P(PositionLoops, LateralClampsDistanceSpeedAndAcceleration) {
    EXPECT_FLOAT_EQ(runPositionLoop(false, GetParam()), GetParam().pidError);
}

// With the default gains 100 is cut to 30, 30 * 0.482393 = 14.47 to 5 m/s, and 5 * 0.951 to 3.
// With gains of 0.1 the cut to 30 shows: 3 m/s, then 0.3.
INSTANTIATE_TEST_SUITE_P(Targets, PositionLoops,
                         ::testing::Values(PositionCase{"FarAhead", 100.0f, 0.0f, 3.0f},
                                           PositionCase{"FarBehind", -100.0f, 0.0f, -3.0f},
                                           PositionCase{"DistanceCut", 100.0f, 0.1f, 0.3f},
                                           PositionCase{"DistanceCutBehind", -100.0f, 0.1f, -0.3f},
                                           PositionCase{"Near", 2.0f, 0.1f, 0.02f}),
                         outpost::testing::caseName);

TEST(PositionLoops, FacingAwayFadesThemOut) {
    // A difference of 1 means facing exactly away from the wanted heading. From there on the error
    // is zero rather than reversed.
    for (float difference : {1.0f, 1.5f}) {
        LoopDrone drone;
        drone.controller.idealYaw = difference;
        drone.controller.zStabilization(10.0f);
        drone.controller.xStabilization(10.0f);
        EXPECT_EQ(drone.controller.zPID->lastErr, 0.0f) << difference;
        EXPECT_EQ(drone.controller.xPID->lastErr, 0.0f) << difference;
    }
}

TEST(PositionLoops, AGoalAheadAndRightAsksForNoseDownAndBankRight) {
    LoopDrone drone;
    // Positive means nose down for pitch and right for roll, the same signs the attitude loops
    // below take as input.
    EXPECT_GT(drone.controller.zStabilization(5.0f), 0.0f);
    EXPECT_GT(drone.controller.xStabilization(5.0f), 0.0f);
}

TEST(AttitudeLoops, NoseDownLowersTheFrontPair) {
    LoopDrone drone;
    drone.controller.pitchStabilization(0.2f);
    const droneMovementController& c = drone.controller;
    EXPECT_LT(c.pV1, c.pV2);
    EXPECT_EQ(c.pV1, c.pO1);
    EXPECT_EQ(c.pV2, c.pO2);
}

TEST(AttitudeLoops, BankRightLowersTheRightPair) {
    LoopDrone drone;
    drone.controller.rollStabilization(0.2f);
    // V1 and O2 are the right pair. Together with the front pair V1 and O1 above, this puts V1
    // front right, O1 front left, V2 rear left and O2 rear right.
    const droneMovementController& c = drone.controller;
    EXPECT_LT(c.pV1, c.pO1);
    EXPECT_EQ(c.pV1, c.pO2);
    EXPECT_EQ(c.pO1, c.pV2);
}

}  // namespace
}  // namespace outpost::lab::flight::test
