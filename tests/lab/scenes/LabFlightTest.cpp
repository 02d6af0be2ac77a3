// The laboratory drone flying the default gains with the default drone settings, on the
// headless frame loop at 1/60 s frames.

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/scenes/LabFlight.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

using engine::Quat;
using engine::Vec3;

TEST(LabFlight, HoversOnItsStartingPoint) {
    const LabFlightResult r = flyLab({});
    EXPECT_LE(r.maxError, 0.2f);
    EXPECT_LT(r.maxHeadingError, 0.05f);
    EXPECT_FALSE(r.touchedGround);
    EXPECT_TRUE(r.allFinite);
}

TEST(LabFlight, FliesToAPointAndHoldsIt) {
    LabFlightOptions options;
    options.point = {8.0f, 6.0f, 6.0f};
    options.settle = 25.0;
    const LabFlightResult r = flyLab(options);
    // The lower bound is needed because a negative time would satisfy the upper one.
    EXPECT_GE(r.reachedAt, 0.0);
    EXPECT_LE(r.reachedAt, 20.0);
    EXPECT_LE(r.maxError, 0.3f);
    EXPECT_FALSE(r.touchedGround);
}

TEST(LabFlight, ReachedAtIsTheStepFromWhichTheDroneStaysNearItsPoint) {
    LabFlightOptions options;
    options.point = {8.0f, 6.0f, 6.0f};
    options.run.seconds = 30.0;
    std::vector<std::pair<double, float>> distances;
    // The callback keeps a reference to distances, which is declared before the flight and
    // outlives it.
    options.run.trace = [&distances](const navigation::FlightSample& s) {
        distances.emplace_back(s.time, Vec3::distance(s.position, s.heldPoint));
    };
    const LabFlightResult r = flyLab(options);
    ASSERT_GT(r.reachedAt, 0.0);
    // Every sample from reachedAt on must lie within the radius, and the one just before it must
    // lie outside, which makes reachedAt the earliest such step. Samples further back are not
    // judged, since the drone may pass through the radius and leave it again. If reachedAt is
    // 10.00 and samples fall at 9.98 and 10.00, the one at 9.98 has to be outside.
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const auto [time, distance] = distances[i];
        if (time >= r.reachedAt) {
            EXPECT_LE(distance, navigation::FlightRecorder::kReachRadius) << time;
        } else if (i + 1 < distances.size() && distances[i + 1].first >= r.reachedAt) {
            EXPECT_GT(distance, navigation::FlightRecorder::kReachRadius) << time;
        }
    }
}

TEST(LabFlight, TenMinutesWithoutANaN) {
    LabFlightOptions options;
    options.point = {8.0f, 6.0f, 6.0f};
    options.run.seconds = 600.0;
    const LabFlightResult r = flyLab(options);
    EXPECT_TRUE(r.allFinite);
    EXPECT_FALSE(r.touchedGround);
}

TEST(LabFlight, WithoutControlTheDroneFallsToTheGround) {
    testing::TestWorld world;
    engine::GameObject& drone = buildLabFlightScene(world, {});
    // Switched off before the first frame, so the controller never gets to command the rotors. The
    // 300 frames then leave 5 s for the fall.
    drone.getComponent<flight::droneMovementController>()->setEnabled(false);
    world.frames(300);
    EXPECT_TRUE(drone.getComponent<navigation::FlightRecorder>()->touchedGround);
}

// Everything a flight ends in that the noise could change.
struct EndState {
    Vec3 position;
    Quat rotation;
    float commands[4];
};

// Flies to a distant point in a world with the given seed and returns the final pose and the four
// rotor commands. The seed is the one thing that differs between calls.
EndState fly(std::uint32_t seed) {
    testing::TestWorld world(engine::WorldOptions{.seed = seed});
    LabFlightOptions options;
    options.point = {8.0f, 6.0f, 6.0f};
    engine::GameObject& drone = buildLabFlightScene(world, options);
    // Uneven frames, the same in every run: one, two or no physics steps a frame.
    const std::vector<float> frames{1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f, 0.021f};
    for (int i = 0; i < 1200; ++i) {
        // Cycles through the four lengths 300 times, about 23 s of flight in all.
        world.runFrame(frames[static_cast<std::size_t>(i) % frames.size()]);
    }
    const auto& c = *drone.getComponent<flight::droneMovementController>();
    return {drone.transform().position(), drone.transform().rotation(), {c.pV1, c.pV2, c.pO1, c.pO2}};
}

TEST(LabFlight, SameSeedSameFlightBitForBit) {
    const EndState a = fly(7);
    const EndState b = fly(7);
    // Compares raw bytes, which is stricter than == on floats: 0 and -0 differ. EndState therefore
    // has to stay made of plain numbers, as padding or a pointer in it could differ between equal
    // flights.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(EndState)), 0);
}

TEST(LabFlight, AnotherSeedAnotherNoiseSequence) {
    const EndState a = fly(7);
    const EndState b = fly(8);
    EXPECT_NE(a.position, b.position);
    // The commands are checked apart from the position, so the noise has to show in what the
    // controller asks for as well as in where the drone ends.
    EXPECT_NE(std::memcmp(a.commands, b.commands, sizeof(a.commands)), 0);
}

}  // namespace
}  // namespace outpost::lab::scenes
