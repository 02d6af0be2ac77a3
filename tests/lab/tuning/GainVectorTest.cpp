/*
 * Checks how a vector of 24 gains is spread over a drone's controller: six PIDs plus the constant
 * velocities and accelerations of its cascade. Applying a vector and reading the defaults back are
 * tested apart, then joined by flying two drones, one on its built-in gains and one on the
 * injected defaults, whose worlds must hash alike after each step. PIDs are numbered from a
 * counter as they are made, so the expected ids also show the order in which a drone makes them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "LabDrone.hpp"
#include "lab/flight/droneSettings.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/configReader.hpp"
#include "support/SceneHash.hpp"

namespace outpost::lab::tuning::test {
namespace {

using flight::droneSettings;

// 0.5, 1.5, ... 23.5: every index tells where it went.
std::vector<float> distinctGains(std::size_t count = kGainCount) {
    std::vector<float> gains;
    // Index 3 gives 3.5, index 20 gives 20.5. Halves this small are exact in a float, so the tests
    // may compare with EXPECT_EQ.
    for (std::size_t i = 0; i < count; ++i)
        gains.push_back(static_cast<float>(i) + 0.5f);
    return gains;
}

TEST(GainVector, EachIndexGoesToItsPlaceInSixNewPIDsNumberedInTheirOrder) {
    LabDrone drone;
    // Read before the gains are applied, the counter holds the number the next PID will take.
    const int first = flight::PID::id();
    ASSERT_TRUE(applyGains(drone.controller, distinctGains()));
    const flight::droneMovementController& c = drone.controller;
    expectCarries(c, distinctGains());
    EXPECT_EQ(c.yPID->myId, first);
    EXPECT_EQ(c.zPID->myId, first + 1);
    EXPECT_EQ(c.xPID->myId, first + 2);
    EXPECT_EQ(c.yawPID->myId, first + 3);
    EXPECT_EQ(c.rollPID->myId, first + 4);
    EXPECT_EQ(c.pitchPID->myId, first + 5);
    EXPECT_TRUE(drone.world.log().lines().empty());
}

class OtherLength : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OtherLength, IsRefusedWithOneLineAndAppliesNothing) {
    LabDrone drone;
    EXPECT_FALSE(applyGains(drone.controller, distinctGains(GetParam())));
    expectNoGains(drone.controller);
    // The length has to be judged before a PID is made: a counter still at 0 shows that none was
    // created and then dropped.
    EXPECT_EQ(flight::PID::id(), 0);
    ASSERT_EQ(drone.world.log().lines().size(), 1u);
    EXPECT_NE(drone.world.log().lines()[0].text.find("holds " + std::to_string(GetParam()) + " values"),
              std::string::npos);
}

// The empty vector, and one value either side of the accepted 24.
INSTANTIATE_TEST_SUITE_P(Sizes, OtherLength, ::testing::Values(0u, 23u, 25u));

TEST(DefaultGains, AreTheBuiltInPIDGainsAndTheWorldsCascadeGains) {
    testing::TestWorld world;
    // Set through the returned reference, 0.25 must turn up at index 18, which shows that
    // defaultGains() reads the present value.
    droneSettings::constAxisIdealVelocity() = 0.25f;
    using s = droneSettings;
    // Four groups of four gains serve six PIDs, since z shares its group with x and roll with
    // pitch. The 0.0 at index 21 reaches no field, but without it the two horizontal values would
    // slip from 22 and 23.
    const std::vector<float> expected{s::verticalPID_P,
                                      s::verticalPID_I,
                                      s::verticalPID_D,
                                      s::verticalPID_U,
                                      s::axisPID_P,
                                      s::axisPID_I,
                                      s::axisPID_D,
                                      s::axisPID_U,
                                      s::yawPID_P,
                                      s::yawPID_I,
                                      s::yawPID_D,
                                      s::yawPID_U,
                                      s::orizPID_P,
                                      s::orizPID_I,
                                      s::orizPID_D,
                                      s::orizPID_U,
                                      s::kVerticalIdealVelocity,
                                      s::kVerticalIdealAcceler,
                                      0.25f,
                                      s::kAxisIdealAcceler,
                                      s::kYawIdealVelocity,
                                      0.0f,
                                      s::kHorizontalIdealVelocity,
                                      s::kHorizontalIdealAcceler};
    EXPECT_EQ(defaultGains(), expected);
}

// Both drones hold a point beside them facing far along +x.
void holdBeside(LabDrone& drone) {
    // The drones start at (0, 5, 0) turned by 45 degrees, so they have to climb 2, move sideways
    // and turn, which puts the loops to work.
    const engine::Vec3 point{2.0f, 7.0f, -1.5f};
    drone.controller.setRoutePos(point);
    drone.controller.setLookingPoint(point + engine::Vec3{1000.0f, 0.0f, 0.0f});
    drone.controller.target->transform().setPosition(point);
    drone.controller.followTarget(true);
}

// Comparing bits tells 0.0 from -0.0, which == does not, and lets two identical NaNs match, which
// == never does.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// The PIDs' ids are only counted, never read by the loops, so the built-in and the injected
// drones fly alike though their ids fall on other loops (the defaults number yaw second).
TEST(DefaultGains, InjectedFlyBitwiseLikeTheBuiltInDefaults) {
    LabDrone builtIn;
    LabDrone injected;
    holdBeside(builtIn);
    holdBeside(injected);
    injected.body.addComponent<configReader>().writeKeysOnDMC(defaultGains());
    // The asserts stop at the first step that differs and name it; later steps would mostly repeat
    // the same difference.
    for (int i = 0; i < 600; ++i) {
        builtIn.step();
        injected.step();
        ASSERT_EQ(testing::sceneHash(builtIn.world), testing::sceneHash(injected.world)) << "step " << i;
        for (auto command : {&flight::droneMovementController::pV1, &flight::droneMovementController::pV2,
                             &flight::droneMovementController::pO1, &flight::droneMovementController::pO2}) {
            ASSERT_EQ(bits(builtIn.controller.*command), bits(injected.controller.*command)) << "step " << i;
        }
    }
    // Two drones that both fell would also hash alike, so this makes sure that they really climbed
    // from 5 to the point at 7.
    EXPECT_NEAR(builtIn.body.transform().position().y, 7.0f, 0.5f);
    EXPECT_FALSE(injected.world.log().contains("file readed"));
    // Yaw is made second by the defaults, so it gets 1 counting from 0; injected gains make y, z
    // and x first, so it gets 3.
    EXPECT_EQ(builtIn.controller.yawPID->myId, 1);
    EXPECT_EQ(injected.controller.yawPID->myId, 3);
}

}  // namespace
}  // namespace outpost::lab::tuning::test
