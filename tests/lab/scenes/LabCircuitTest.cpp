// A laboratory drone following a circuit with the default gains and drone settings, on the
// headless frame loop at 1/60 s frames.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/scenes/LabCircuit.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/CircuitRecorder.hpp"
#include "support/Fnv1a.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

using engine::Vec3;

TEST(LabCircuit, TheDefaultCircuitIsFlownCloseToTheRouteForALapWithoutBeingKilled) {
    const LabCircuitResult r = flyCircuit({});
    EXPECT_TRUE(r.gainsLoaded);
    EXPECT_FALSE(r.killed) << "at " << r.killedAt << " s";
    EXPECT_LE(r.meanDeviation, 1.0f);
    EXPECT_GE(r.laps, 1);
    EXPECT_TRUE(r.allFinite);
    EXPECT_NEAR(r.length, 121.19f, 0.01f);
    EXPECT_GT(r.fitness, 0.5f) << "it made ground along the route";
}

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
    options.markers = {{4.0f, 6.0f, 2.0f}, {4.0f, 6.0f, 2.0f}, {4.0f, 6.0f, 2.0f}};
    options.run.seconds = 30.0;
    testing::TestWorld world;
    engine::GameObject& drone = buildLabCircuitScene(world, options);
    world.frames(30 * 60);
    EXPECT_LT(Vec3::distance(drone.transform().position(), {4.0f, 6.0f, 2.0f}), 0.5f);
    const auto& route = *drone.getComponent<tuning::CircuitRecorder>();
    EXPECT_EQ(route.routeProgress, 0.0f);
    EXPECT_FALSE(route.killed);
}

TEST(CircuitRecorder, DistanceToRouteIsToTheNearestPointOfTheCurve) {
    testing::TestWorld world;
    auto& circuit =
        *world.instantiate(circuitTemplate(defaultCircuitMarkers())).getComponent<navigation::WaypointCircuit>();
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
    for (const Case& c : cases) {
        EXPECT_NEAR(tuning::CircuitRecorder::distanceToRoute(samples, c.point), c.distance, 0.01f)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    }
}

}  // namespace
}  // namespace outpost::lab::scenes
