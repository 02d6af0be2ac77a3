// A laboratory drone following a circuit with the default gains and drone settings, on the
// headless frame loop at 1/60 s frames.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/scenes/LabCircuit.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/CircuitRecorder.hpp"
#include "support/CaseNames.hpp"
#include "support/Fnv1a.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

using engine::Vec3;

TEST(LabCircuit, TheDefaultCircuitIsFlownCloseToTheRouteForALapWithoutBeingKilled) {
    const LabCircuitResult r = flyCircuit({});
    EXPECT_TRUE(r.gainsLoaded);
    EXPECT_FALSE(r.killed) << "at " << r.killedAt << " s";
    // The mean deviation alone could be kept small by a drone that hardly moves, so the lap count
    // and the fitness below ask for progress as well.
    EXPECT_LE(r.meanDeviation, 1.0f);
    EXPECT_GE(r.laps, 1);
    EXPECT_TRUE(r.allFinite);
    // Pins the length of the default route, so a change to its markers or its curve shows here and
    // not just as a different flight.
    EXPECT_NEAR(r.length, 121.19f, 0.01f);
    EXPECT_GT(r.fitness, 0.5f) << "it made ground along the route";
}

// Flies the circuit and hashes each traced sample bit by bit, handing the flight's result back
// through the second parameter. The options are taken by value because the trace callback refers
// to the local hash: the caller's options never hold a callback that outlives it.
std::uint64_t traceHash(LabCircuitOptions options, LabCircuitResult& result) {
    testing::Fnv1a hash;
    options.run.trace = [&hash](const navigation::FlightSample& s) {
        hash.bits(s.position);
        hash.bits(s.heading);
        for (float c : s.commands)
            hash.bits(c);
        hash.bits(s.heldPoint);
        hash.bits(s.lookingPoint);
        hash.bits(s.lookAhead);
    };
    result = flyCircuit(options);
    return hash.value();
}

TEST(LabCircuit, TheSameSeedFliesTheSameCircuitBitForBit) {
    LabCircuitOptions options;
    options.run.seconds = 30.0;
    options.run.seed = 5;
    LabCircuitResult first;
    LabCircuitResult second;
    const std::uint64_t hash = traceHash(options, first);
    // Fills second with the figures compared next. The run with another seed at the end overwrites
    // it, so those comparisons must stay before that run.
    EXPECT_EQ(traceHash(options, second), hash);
    EXPECT_EQ(first.routeDistance, second.routeDistance);
    EXPECT_EQ(first.meanDeviation, second.meanDeviation);
    EXPECT_EQ(first.maxDeviation, second.maxDeviation);
    EXPECT_EQ(first.fitness, second.fitness);
    options.run.seed = 6;
    EXPECT_NE(traceHash(options, second), hash) << "the sensors' noise follows the seed";
}

TEST(LabCircuit, ACircuitOfNoLengthIsHeldAtItsFirstMarker) {
    LabCircuitOptions options;
    // Three markers on one spot give a closed route of length zero, the case in which a division
    // by the length would have nothing to divide by.
    options.markers = {{4.0f, 6.0f, 2.0f}, {4.0f, 6.0f, 2.0f}, {4.0f, 6.0f, 2.0f}};
    options.run.seconds = 30.0;
    testing::TestWorld world;
    engine::GameObject& drone = buildLabCircuitScene(world, options);
    // 1800 frames of 1/60 s, the same 30 s as in the options.
    world.frames(30 * 60);
    EXPECT_LT(Vec3::distance(drone.transform().position(), {4.0f, 6.0f, 2.0f}), 0.5f);
    const auto& route = *drone.getComponent<tuning::CircuitRecorder>();
    // Exactly zero, not merely near it: on a route without length no progress may build up from
    // the drone's small movements.
    EXPECT_EQ(route.routeProgress, 0.0f);
    EXPECT_FALSE(route.killed);
}

// What a recorder has counted.
struct Figures {
    float distanceMade;
    float accumulated;
    float routeProgress;
    float meanDeviation;
    float maxDeviation;
    float fitness;

    // Copies the recorder's counters and the two values it computes, in the order the fields are
    // declared, since the braces fill them by position. The copy stays as it was while the
    // recorder runs on.
    static Figures of(const tuning::CircuitRecorder& r) {
        return {r.distanceMade,  r.accumulatedDistanceFromRoutePosition,
                r.routeProgress, r.meanDeviation(),
                r.maxDeviation,  r.fitness()};
    }
    // Compares every field exactly. NaN is unequal even to itself, so a NaN that reached any
    // counter would make the comparison fail.
    bool operator==(const Figures&) const = default;
};

// The default circuit flown for 15 s, so that the deviations count.
struct FlownCircuit {
    testing::TestWorld world;
    // Uses the world declared above it, and the recorder below uses the drone, so the three must
    // keep this order. The constructor body runs after all of them and flies the 900 frames.
    engine::GameObject& drone = buildLabCircuitScene(world, {});
    tuning::CircuitRecorder& recorder = *drone.getComponent<tuning::CircuitRecorder>();

    FlownCircuit() { world.frames(15 * 60); }
};

TEST(CircuitRecorder, NothingTheDroneDoesAfterItIsKilledCounts) {
    FlownCircuit f;
    // Makes sure the kill comes from the jump below and not from the flight before it.
    ASSERT_FALSE(f.recorder.killed);
    // Lifts the drone 30 units in one go. The single frame that follows is enough for the recorder
    // to notice, and the deviation of roughly 30 explains the bound of 25.
    f.drone.transform().setPosition(f.drone.transform().position() + Vec3{0.0f, 30.0f, 0.0f});
    f.world.frames(1);
    ASSERT_TRUE(f.recorder.killed);
    EXPECT_EQ(f.recorder.killedAt, f.world.time().time);
    EXPECT_GT(f.recorder.maxDeviation, 25.0f) << "the frame of the kill counts";
    // Taken after the frame of the kill, because that frame still counts. The 600 frames that
    // follow must leave every figure as it is here.
    const Figures atTheKill = Figures::of(f.recorder);
    f.world.frames(10 * 60);  // it falls and flies back to its route, or tries to
    EXPECT_EQ(Figures::of(f.recorder), atTheKill);
    EXPECT_TRUE(f.recorder.allFinite);
}

// A named way of putting one non-finite number into a flown drone. The name becomes the test's
// suffix.
struct SpoilCase {
    const char* name;
    std::function<void(engine::GameObject& drone)> spoil;
};

class SpoiltCircuit : public ::testing::TestWithParam<SpoilCase> {};

// The recorder is called between frames, so the physics never sees the spoilt numbers.
TEST_P(SpoiltCircuit, ANumberNoLongerFiniteKillsTheDroneAndAddsNothing) {
    FlownCircuit f;
    // Taken before the number is spoilt, to show that the update which kills the drone adds
    // nothing to the figures.
    const Figures before = Figures::of(f.recorder);
    GetParam().spoil(f.drone);
    f.recorder.update();
    EXPECT_TRUE(f.recorder.killed);
    // No frame runs between the spoiling and the update, so the world's clock still reads the
    // moment of the kill.
    EXPECT_EQ(f.recorder.killedAt, f.world.time().time);
    EXPECT_FALSE(f.recorder.allFinite);
    EXPECT_EQ(Figures::of(f.recorder), before);
    const LabCircuitResult r = labCircuitResult(f.world, f.drone);
    EXPECT_TRUE(r.killed);
    EXPECT_FALSE(r.allFinite);
    // The drone itself may still hold the NaN or infinity, but fitness comes from figures that
    // were left untouched and so stays finite.
    EXPECT_TRUE(std::isfinite(r.fitness));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltCircuit,
    ::testing::Values(
        SpoilCase{"NaNPosition",
                  [](engine::GameObject& d) {
                      d.transform().setPosition({kNaN, 6.0f, 0.0f});
                  }},
        SpoilCase{"InfiniteHeight",
                  [](engine::GameObject& d) {
                      d.transform().setPosition({0.0f, kInf, 0.0f});
                  }},
        SpoilCase{"NaNGyroReading",
                  [](engine::GameObject& d) { d.getComponent<flight::droneMovementController>()->gyro->pitch = kNaN; }},
        SpoilCase{"InfiniteRotorCommand",
                  [](engine::GameObject& d) { d.getComponent<flight::droneMovementController>()->pO2 = -kInf; }},
        SpoilCase{"NaNRouteProgress",
                  [](engine::GameObject& d) {
                      // Spoils the tracker and leaves the drone's own state finite, so the
                      // recorder has to look at the progress along the route too.
                      d.getComponent<navigation::WaypointProgressTracker>()->progressDistance = kNaN;
                  }}),
    testing::caseName);

TEST(CircuitRecorder, DistanceToRouteIsToTheNearestPointOfTheCurve) {
    testing::TestWorld world;
    auto& circuit =
        *world.instantiate(circuitTemplate(defaultCircuitMarkers())).getComponent<navigation::WaypointCircuit>();
    // The curve is sampled once, and every distance below is measured against these samples, hence
    // the tolerance of 0.01.
    const std::vector<Vec3> samples = tuning::CircuitRecorder::sampleRoute(circuit);
    struct Case {
        Vec3 point;
        float distance;
    };
    // The curve passes through its markers; from the middle, the long sides are nearest.
    const Case cases[] = {
        {{0.0f, 6.0f, 0.0f}, 0.0f},   {{40.0f, 6.0f, 0.0f}, 0.0f},   {{0.0f, 8.5f, 0.0f}, 2.5f},
        {{-2.0f, 3.0f, 10.0f}, 3.0f}, {{20.0f, 6.0f, 10.0f}, 12.0f},
    };
    // The points on markers expect 0, and (0, 8.5, 0) lies 2.5 straight above one. At (-2, 3, 10)
    // the expected 3 is just the height missing to 6, so the curve bows out to about x = -2
    // between its markers there.
    for (const Case& c : cases) {
        EXPECT_NEAR(tuning::CircuitRecorder::distanceToRoute(samples, c.point), c.distance, 0.01f)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

}  // namespace
}  // namespace outpost::lab::scenes
