/*
 * Runs the drone controller step by step and checks what surrounds the stabilization loops: the
 * start delay, the clamp, rotor torque, the holding flag, the drawn spokes and the set-up of the
 * PIDs. The mixing patterns add to four commands, a step clamps these and maps them to rotor
 * power, and torque follows from power, with the V rotors turning the body one way and the O
 * rotors the other. Tests that need a working controller first take four idle steps, because the
 * loops begin with the fifth. Those on a bare DroneFixture look at the set-up or call single
 * functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DroneFixture.hpp"
#include "engine/media/LineRenderer.hpp"
#include "lab/flight/GainSource.hpp"
#include "lab/flight/droneSettings.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::flight::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A drone facing +x and told to hold its own position facing a point far along +x.
struct HoldingDrone : DroneFixture {
    HoldingDrone() : DroneFixture(facing(90.0f)) {
        const Vec3 here = body.transform().position();
        controller.setRoutePos(here);
        // At 1000 units a sideways drift of one unit turns the wanted heading by only about 0.06
        // degrees, so it stays practically fixed.
        controller.setLookingPoint(here + Vec3{1000.0f, 0.0f, 0.0f});
        controller.target->transform().setPosition(here);
        controller.followTarget(true);
    }
};

TEST(StartDelay, FirstFourStepsDoNothingAtFiftyHertz) {
    HoldingDrone drone;
    // A step lasts 0.02 s, so four of them leave a fifth of the 0.1 s delay. Target height and
    // heading still have their starting values, and the PIDs have seen no time.
    for (int i = 0; i < 4; ++i)
        drone.step();
    const droneMovementController& c = drone.controller;
    EXPECT_GT(c.startAfter, 0.0f);
    EXPECT_EQ(c.targetY, 10.0f);
    EXPECT_EQ(c.idealYaw, 0.0f);
    EXPECT_EQ(c.pitchPID->accDTime, 0.0f);
    drone.step();
    // The remainder reaches exactly 0, which is not above 0.
    EXPECT_EQ(c.startAfter, 0.0f);
    EXPECT_EQ(c.targetY, 5.0f);
    // Facing +x is 90 degrees clockwise from +z, and headings fall clockwise in half turns: -90 /
    // 180 = -0.5.
    EXPECT_NEAR(c.idealYaw, -0.5f, 1e-3f);
    // One step's time and no more: the delay is not made up for once the loops start.
    EXPECT_EQ(c.pitchPID->accDTime, 0.02f);
}

struct ClampCase {
    const char* name;
    float command;
    float clamped;
    float power;
};

class CommandClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(CommandClamp, MapsOntoRotorPower) {
    // The command is limited to 0..1 before it is mapped to 0.2 + 2.8 * command, so 0.5 becomes
    // 1.6 and a rotor fed this way stays between 0.2 and 3.
    const float c = droneMovementController::keepOnRange01(GetParam().command);
    EXPECT_EQ(c, GetParam().clamped);
    EXPECT_FLOAT_EQ(droneMovementController::denormalizePower(c), GetParam().power);
}

// NaN has to come out as 0 here, unlike in droneSettings::keepOnRange, which lets it through.
INSTANTIATE_TEST_SUITE_P(Commands, CommandClamp,
                         ::testing::Values(ClampCase{"Above", 1.3f, 1.0f, 3.0f}, ClampCase{"Below", -0.2f, 0.0f, 0.2f},
                                           ClampCase{"NaN", kNaN, 0.0f, 0.2f}, ClampCase{"Inside", 0.5f, 0.5f, 1.6f}),
                         outpost::testing::caseName);

TEST(CommandClamp, AStepStoresTheClampedCommandsAndPowersTheRotors) {
    HoldingDrone drone;
    for (int i = 0; i < 4; ++i)
        drone.step();
    // Set after the idle steps, just before the first active one. The loops add their corrections
    // to these values, and NaN plus anything stays NaN, so only the clamp can bring it back into
    // range.
    drone.controller.pV1 = 7.0f;
    drone.controller.pV2 = kNaN;
    drone.controller.pO1 = -3.0f;
    drone.step();
    const droneMovementController& c = drone.controller;
    // Comparisons with NaN are false, so these checks would fail for a leftover NaN too.
    for (float command : {c.pV1, c.pV2, c.pO1, c.pO2}) {
        EXPECT_GE(command, 0.0f);
        EXPECT_LE(command, 1.0f);
    }
    EXPECT_EQ(c.helixV1->getPower(), droneMovementController::denormalizePower(c.pV1));
    EXPECT_EQ(c.helixV2->getPower(), droneMovementController::denormalizePower(c.pV2));
    EXPECT_EQ(c.helixO1->getPower(), droneMovementController::denormalizePower(c.pO1));
    EXPECT_EQ(c.helixO2->getPower(), droneMovementController::denormalizePower(c.pO2));
}

// The O rotors' torque is negative, so a plain sum gives the net turn, which is zero when the two
// diagonals balance.
float netTorque(const droneMovementController& c) {
    return droneMovementController::torqueGeneratedBy(*c.helixV1) +
           droneMovementController::torqueGeneratedBy(*c.helixV2) +
           droneMovementController::torqueGeneratedBy(*c.helixO1) +
           droneMovementController::torqueGeneratedBy(*c.helixO2);
}

// Writes the power straight to the rotors, past the controller's clamp, so the commands passed in
// must already lie in 0..1.
void setCommands(droneMovementController& c, float v1, float v2, float o1, float o2) {
    c.helixV1->setPower(droneMovementController::denormalizePower(v1));
    c.helixV2->setPower(droneMovementController::denormalizePower(v2));
    c.helixO1->setPower(droneMovementController::denormalizePower(o1));
    c.helixO2->setPower(droneMovementController::denormalizePower(o2));
}

TEST(RotorTorque, EqualCommandsCancel) {
    DroneFixture drone;
    for (float command : {0.0f, 0.37f, 1.0f}) {
        setCommands(drone.controller, command, command, command, command);
        // Exact equality holds because the sum runs t + t - t - t, and each of these steps is
        // exact in floating point.
        EXPECT_EQ(netTorque(drone.controller), 0.0f) << command;
    }
}

TEST(RotorTorque, IsTheMappedPowerMappedOnceMore) {
    DroneFixture drone;
    setCommands(drone.controller, 0.0f, 0.0f, 0.0f, 0.0f);
    // Command 0 gives power 0.2, which goes through the same mapping again: 0.2 + 2.8 * 0.2 =
    // 0.76, and ten times that is 7.6. Command 1 gives power 3, and (0.2 + 2.8 * 3) * 10 = 86.
    EXPECT_FLOAT_EQ(droneMovementController::torqueGeneratedBy(*drone.controller.helixV1), 7.6f);
    setCommands(drone.controller, 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(droneMovementController::torqueGeneratedBy(*drone.controller.helixV1), 86.0f);
    EXPECT_FLOAT_EQ(droneMovementController::torqueGeneratedBy(*drone.controller.helixO1), -7.6f);
    // 2 * 86 - 2 * 7.6 = 156.8. The constant part of the mapping cancels between the diagonals, so
    // only the difference in commands turns the body.
    EXPECT_NEAR(netTorque(drone.controller), 78.4f * 2.0f, 1e-3f);
}

TEST(RotorTorque, PositiveTurnsTowardLowerHeading) {
    DroneFixture drone;
    drone.holdStill();
    drone.step();
    const float before = drone.mag.getYawINT();
    // The torque is applied outside a step, so the time it acts for is set by hand: 100 * 0.02
    // turns the body 2 degrees, which is 2 / 180 in heading.
    drone.world.time().deltaTime = 0.02f;
    drone.controller.applyTorque(100.0f);
    EXPECT_NEAR(drone.mag.getYawINT(), before - 2.0f / 180.0f, 1e-4f);
}

TEST(HoldingFlag, SetAfterASmallHeadingErrorWhateverTheTrackerSaid) {
    HoldingDrone drone;
    for (int i = 0; i < 4; ++i)
        drone.step();
    // Called just before the first active step, which works the flag out again from the heading
    // error.
    drone.controller.followTarget(false);
    drone.step();
    EXPECT_TRUE(drone.controller.stayOnFixedPoint);
}

TEST(HoldingFlag, ClearedWhileFacingAway) {
    HoldingDrone drone;
    // The point lies straight behind the drone, an error of half a turn, far more than a single
    // active step can turn away.
    drone.controller.setLookingPoint(drone.body.transform().position() - Vec3{1000.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i)
        drone.step();
    EXPECT_FALSE(drone.controller.stayOnFixedPoint);
}

TEST(LineDrawer, TicketsAdvanceByTwo) {
    DroneFixture drone;
    auto& drawer = *drone.body.getComponent<lineDrawer>();
    // Tickets are taken in the very first step, inside the start delay. Each stands for two line
    // positions, so the controller's four use up 0 to 7 and the next one is 8.
    drone.step();
    EXPECT_EQ(drone.controller.ticket1, 0);
    EXPECT_EQ(drone.controller.ticket2, 2);
    EXPECT_EQ(drone.controller.ticket3, 4);
    EXPECT_EQ(drone.controller.ticket4, 6);
    EXPECT_EQ(drawer.getTicket(), 8);
    EXPECT_EQ(drawer.getTicket(), 10);
}

TEST(LineDrawer, ASecondDrawerStartsAtItsInitialPosition) {
    DroneFixture drone;
    auto& other = drone.world.createObject("drawer");
    other.addComponent<engine::LineRenderer>();
    auto& drawer = other.addComponent<lineDrawer>();
    // Set before the first step, so counting starts from it. Getting 3 and then 5 also shows that
    // the count belongs to each drawer: the controller's four tickets came from the one on the
    // drone.
    drawer.initialPosition = 3;
    drone.step();
    EXPECT_EQ(drawer.getTicket(), 3);
    EXPECT_EQ(drawer.getTicket(), 5);
    EXPECT_EQ(other.getComponent<engine::LineRenderer>()->positionCount(), 20);
}

TEST(LineDrawer, SpokesAreDrawnFromTheOrigin) {
    HoldingDrone drone;
    drone.controller.setRoutePos(drone.body.transform().position() + Vec3{0.0f, 2.0f, 0.0f});
    for (int i = 0; i < 5; ++i)
        drone.step();
    const auto& line = *drone.body.getComponent<engine::LineRenderer>();
    ASSERT_EQ(line.positionCount(), 20);
    // ticket3 is 4, so position 4 is the outer end of its spoke, here the height still to climb,
    // about 2.
    EXPECT_NEAR(line.position(4).y, drone.controller.targetY - drone.body.transform().position().y, 0.1f);
    // Going back to the origin after each end makes one continuous line look like separate spokes.
    for (int odd = 1; odd < 20; odd += 2)
        EXPECT_EQ(line.position(odd), Vec3::zero()) << odd;
}

TEST(MixingPatterns, AddToTheCommandsWithTheirSigns) {
    DroneFixture drone;
    droneMovementController& c = drone.controller;
    // One mixing pattern and the change expected in each command. Pitch sets front against rear,
    // roll sets right against left, and pairs sets the V diagonal against the O diagonal, which
    // gives a turn without lift.
    struct Row {
        void (droneMovementController::*pattern)(float);
        float v1, v2, o1, o2;
    };
    for (const Row& row : {Row{&droneMovementController::modifyAllRotorsRotation, 0.1f, 0.1f, 0.1f, 0.1f},
                           Row{&droneMovementController::modifyPitchRotorsRotation, 0.1f, -0.1f, 0.1f, -0.1f},
                           Row{&droneMovementController::modifyRollRotorsRotation, 0.1f, -0.1f, -0.1f, 0.1f},
                           Row{&droneMovementController::modifyPairsRotorsRotation, 0.1f, 0.1f, -0.1f, -0.1f}}) {
        // The patterns add to what is there, so values left by the row before would shift the
        // result. Starting from zero, the sum is exactly 0.1 and EXPECT_EQ can be used.
        c.pV1 = c.pV2 = c.pO1 = c.pO2 = 0.0f;
        (c.*row.pattern)(0.1f);
        EXPECT_EQ(c.pV1, row.v1);
        EXPECT_EQ(c.pV2, row.v2);
        EXPECT_EQ(c.pO1, row.o1);
        EXPECT_EQ(c.pO2, row.o2);
    }
}

TEST(DefaultGains, CreatedOnTheFirstFrameInTheirOrder) {
    DroneFixture drone;
    drone.step();
    const droneMovementController& c = drone.controller;
    // Ends the test here if a PID is missing, since the lines below dereference them.
    ASSERT_TRUE(c.yPID && c.yawPID && c.rollPID && c.pitchPID && c.zPID && c.xPID);
    // Numbers are compared with the first PID's, so it does not matter where the numbering begins.
    EXPECT_EQ(c.yawPID->myId, c.yPID->myId + 1);
    EXPECT_EQ(c.rollPID->myId, c.yPID->myId + 2);
    EXPECT_EQ(c.pitchPID->myId, c.yPID->myId + 3);
    EXPECT_EQ(c.zPID->myId, c.yPID->myId + 4);
    EXPECT_EQ(c.xPID->myId, c.yPID->myId + 5);
    EXPECT_EQ(c.yPID->kP, droneSettings::verticalPID_P);
    EXPECT_EQ(c.yawPID->kU, droneSettings::yawPID_U);
    EXPECT_EQ(c.pitchPID->kD, droneSettings::orizPID_D);
    EXPECT_EQ(c.xPID->kI, droneSettings::axisPID_I);
    // A PID stores accumulated error and time, so two loops sharing one would mix up their
    // histories, even where their gains are equal.
    EXPECT_NE(c.rollPID, c.pitchPID);
    EXPECT_NE(c.zPID, c.xPID);
}

// Supplies no gains at all: the mere presence of an enabled component derived from GainSource
// keeps the controller from creating defaults, and the PIDs stay empty until somebody sets them.
class SuppliedGains : public GainSource {};

TEST(DefaultGains, LeftToAnEnabledGainSource) {
    DroneFixture drone;
    drone.body.addComponent<SuppliedGains>();
    drone.step();
    EXPECT_FALSE(drone.controller.yPID);
    EXPECT_FALSE(drone.controller.xPID);
}

TEST(DefaultGains, CreatedBesideADisabledGainSource) {
    DroneFixture drone;
    // Has to be disabled before the first step, because that is when the controller decides
    // whether to create its own PIDs.
    drone.body.addComponent<SuppliedGains>().setEnabled(false);
    drone.step();
    EXPECT_TRUE(drone.controller.yPID);
}

TEST(InjectedGains, SetKsTakesItsOwnParameterOrder) {
    DroneFixture drone;
    auto make = [](float p) { return std::make_shared<PID>(p, 0.0f, 0.0f, 1.0f); };
    // The order here is y, z, x, pitch, roll, yaw, while the defaults are created as y, yaw, roll,
    // pitch, z, x. A different kP for each makes any swap visible.
    drone.controller.setKs(make(1), make(2), make(3), make(4), make(5), make(6));
    const droneMovementController& c = drone.controller;
    EXPECT_EQ(c.yPID->kP, 1.0f);
    EXPECT_EQ(c.zPID->kP, 2.0f);
    EXPECT_EQ(c.xPID->kP, 3.0f);
    EXPECT_EQ(c.pitchPID->kP, 4.0f);
    EXPECT_EQ(c.rollPID->kP, 5.0f);
    EXPECT_EQ(c.yawPID->kP, 6.0f);
}

TEST(InjectedGains, SetConstsSwitchesToTheControllersOwnCascadeGains) {
    DroneFixture drone;
    // Seven plain floats, so the compiler cannot notice a swap: speed before acceleration for
    // vertical, then axis, then yaw speed alone, then horizontal. The loop tests rely on these
    // positions when they replace single gains.
    drone.controller.setConsts(1, 2, 3, 4, 5, 6, 7);
    const droneMovementController& c = drone.controller;
    EXPECT_TRUE(c.testing);
    EXPECT_EQ(c.constVertVel, 1.0f);
    EXPECT_EQ(c.constVertAcc, 2.0f);
    EXPECT_EQ(c.constAxisVel, 3.0f);
    EXPECT_EQ(c.constAxisAcc, 4.0f);
    EXPECT_EQ(c.constYawVel, 5.0f);
    EXPECT_EQ(c.constHorizVel, 6.0f);
    EXPECT_EQ(c.constHorizAcc, 7.0f);
}

}  // namespace
}  // namespace outpost::lab::flight::test
