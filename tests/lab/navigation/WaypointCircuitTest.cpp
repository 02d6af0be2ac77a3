/*
 * Checks a closed circuit of markers: its cached points and distances, positions along it, the
 * search for the nearest distance, and adding or removing markers. The tests build a circuit from
 * its template, with markers given relative to its position, and mostly use a square of side 10,
 * so distances run from 0 to 40 and then wrap. Changes to the markers rebuild the cache that the
 * later queries read. Circuits of no length, non-finite distances and very long routes have
 * answers of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "NavigationFixture.hpp"
#include "support/CaseNames.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::lab::navigation::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct DigitsCase {
    const char* name;
    int number;
    const char* text;
};

class MarkerNumber : public ::testing::TestWithParam<DigitsCase> {};

// Shorter numbers are padded and longer ones are never cut: 42 gives 042, and 1234 stays whole.
TEST_P(MarkerNumber, IsZeroPaddedToThreeDigits) {
    EXPECT_EQ(WaypointCircuit::toStringOfXdigits(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, MarkerNumber,
                         ::testing::Values(DigitsCase{"Zero", 0, "000"}, DigitsCase{"OneDigit", 7, "007"},
                                           DigitsCase{"TwoDigits", 42, "042"}, DigitsCase{"FourDigits", 1234, "1234"}),
                         testing::caseName);

TEST(MarkerOrder, IsByTheNumberThatEndsTheNameSoWaypoint1000ComesAfter999) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    // Sorted as text, 1000 would come before 101; sorted by number it comes last. The names are
    // given to the children out of order, so the order of the children cannot pass for the sorted
    // one.
    const char* names[] = {"Waypoint 101", "Waypoint 1000", "Waypoint 002", "Waypoint 100"};
    int k = 0;
    for (engine::Transform* child : circuit.transform().children())
        child->gameObject().name = names[k++];
    std::vector<std::string> sorted;
    for (const auto& marker : circuit.Waypoints())
        sorted.push_back(marker->name);
    EXPECT_EQ(sorted, (std::vector<std::string>{"Waypoint 002", "Waypoint 100", "Waypoint 101", "Waypoint 1000"}));
}

TEST(SquareCircuit, CachesTheClosedPolygon) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    EXPECT_EQ(circuit.numPoints, 4);
    // There is one entry more than there are markers: the last is the way back to the first
    // marker, which is why the points end with a copy of the first.
    EXPECT_EQ(circuit.distances, (std::vector<float>{0.0f, 10.0f, 20.0f, 30.0f, 40.0f}));
    ASSERT_EQ(circuit.points.size(), 5u);
    EXPECT_EQ(circuit.points[4], circuit.points[0]);
    EXPECT_EQ(circuit.Length, 40.0f);
    EXPECT_EQ(circuit.getTotalLengthOfCircuit(), 40.0f);
    // The number of samples equals the length, which puts them one unit apart.
    EXPECT_EQ(circuit.editorVisualisationSubsteps, 40.0f);
}

TEST(SquareCircuit, RoutePositionWrapsAroundTheLength) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers(), {1.0f, 2.0f, 3.0f});
    const Vec3 first{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(circuit.GetRoutePosition(0.0f), first);
    EXPECT_EQ(circuit.GetRoutePosition(40.0f), first);
    // Negative distances count back from the end: -5 + 40 = 35. Likewise 85 loses two laps and
    // becomes 5.
    EXPECT_EQ(circuit.GetRoutePosition(-5.0f), circuit.GetRoutePosition(35.0f));
    EXPECT_EQ(circuit.GetRoutePosition(85.0f), circuit.GetRoutePosition(5.0f));
    // Every marker lies on the curve at its cumulative distance.
    testing::expectNear(circuit.GetRoutePosition(20.0f), first + Vec3{10.0f, 0.0f, 10.0f});
}

TEST(SquareCircuit, RoutePointFacesAlongTheRoute) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    const Waypoint::RoutePoint rp = circuit.GetRoutePoint(5.0f);
    EXPECT_EQ(rp.position, circuit.GetRoutePosition(5.0f));
    EXPECT_NEAR(rp.direction.magnitude(), 1.0f, 1e-5f);
    // Distance 5 is half way along the first side, which runs along +x.
    EXPECT_GT(rp.direction.x, 0.9f);
}

TEST(SquareCircuit, NearestDistanceLiesOneUnitBehindTheNearestSample) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    // The point at d + 1 is itself a sample, and the answer is one less: the point at 24 answers
    // 23.
    for (float d : {0.0f, 7.0f, 23.0f, 38.0f})
        EXPECT_EQ(circuit.getNearestPointTo(circuit.GetRoutePosition(d + 1.0f)), d) << d;
    // Half the samples: the scan steps by 2.
    circuit.editorVisualisationSubsteps = 20.0f;
    EXPECT_EQ(circuit.getNearestPointTo(circuit.GetRoutePosition(7.0f)), 6.0f);
}

// Past 2^24 m a float no longer adds the scan's one-metre step: the scan ends there, or at its
// bound of samples, instead of sampling one point until memory runs out.
TEST(LongCircuit, IsScannedInBoundedTimeAndMemory) {
    testing::TestWorld world;
    // The closed route goes there and back, 2.4e7 units, which is past 2^24 = 16777216.
    WaypointCircuit& circuit = makeCircuit(world, {{0.0f, 0.0f, 0.0f}, {0.0f, 1.2e7f, 0.0f}});
    EXPECT_GT(circuit.getTotalLengthOfCircuit(), 16777216.0f);
    const float nearest = circuit.getNearestPointTo({0.0f, 1000.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(nearest));
    EXPECT_GE(nearest, 0.0f);
}

TEST(SquareCircuit, PointsBetweenSpanForwardsThroughTheStart) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    const int n = 4;
    // Nearest distances 30 and 10: the span runs 30 -> 50, in steps of 5.
    const std::vector<Vec3> pts =
        circuit.pointsBetween(circuit.GetRoutePosition(31.0f), circuit.GetRoutePosition(11.0f), n);
    // There are two more points than steps asked for. The first is one step past the start, and
    // the last two go on beyond the end at the same spacing: 35, 40, 45, 50, 55, 60, taken round
    // 40.
    ASSERT_EQ(pts.size(), static_cast<std::size_t>(n + 2));
    const float at[] = {35.0f, 0.0f, 5.0f, 10.0f, 15.0f, 20.0f};
    for (std::size_t k = 0; k < pts.size(); ++k)
        EXPECT_EQ(pts[k], circuit.GetRoutePosition(at[k])) << k;
}

TEST(SquareCircuit, PointsBetweenInOrderStayBetween) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    const std::vector<Vec3> pts =
        circuit.pointsBetween(circuit.GetRoutePosition(3.0f), circuit.GetRoutePosition(13.0f), 5);
    ASSERT_EQ(pts.size(), 7u);
    // The nearest distances are 2 and 12, so a step is 10 / 5 = 2 and the seven points run from 4
    // to 16.
    for (std::size_t k = 0; k < pts.size(); ++k)
        EXPECT_EQ(pts[k], circuit.GetRoutePosition(2.0f + 2.0f * static_cast<float>(k + 1))) << k;
}

TEST(SquareCircuit, NonFiniteDistancesAnswerTheFirstMarker) {
    testing::TestWorld world;
    // The circuit stands away from the origin, so the first marker's position cannot be mistaken
    // for a zero vector.
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers(), {4.0f, 0.0f, 0.0f});
    for (float d : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(circuit.GetRoutePosition(d), Vec3(4.0f, 0.0f, 0.0f)) << d;
        EXPECT_EQ(circuit.GetRoutePoint(d).direction, Vec3::zero()) << d;
    }
}

struct DegenerateCase {
    const char* name;
    std::vector<Vec3> markers;
    Vec3 answer;  // at a circuit placed at (2, 3, 4)
};

class DegenerateCircuit : public ::testing::TestWithParam<DegenerateCase> {};

// In these cases the total length is 0, so there is no lap to wrap a distance by and no direction
// to face. A remainder by zero would give NaN, so the queries have to answer without one.
TEST_P(DegenerateCircuit, AnswersItsOnePointToEveryQuery) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, GetParam().markers, {2.0f, 3.0f, 4.0f});
    const Vec3 answer = GetParam().answer;
    EXPECT_EQ(circuit.getTotalLengthOfCircuit(), 0.0f);
    for (float d : {0.0f, 1.0f, -7.5f, 100.0f, kNaN, kInf}) {
        EXPECT_EQ(circuit.GetRoutePosition(d), answer) << d;
        const Waypoint::RoutePoint rp = circuit.GetRoutePoint(d);
        EXPECT_EQ(rp.position, answer) << d;
        EXPECT_EQ(rp.direction, Vec3::zero()) << d;
    }
    EXPECT_EQ(circuit.getNearestPointTo({50.0f, 0.0f, 0.0f}), 0.0f);
    const std::vector<Vec3> pts = circuit.pointsBetween({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 9.0f}, 5);
    ASSERT_EQ(pts.size(), 7u);
    for (const Vec3& p : pts)
        EXPECT_EQ(p, answer);
}

// The answers are the marker plus the circuit's position: (1, 0, 0) gives (3, 3, 4). With no
// marker the circuit's own position stands in.
INSTANTIATE_TEST_SUITE_P(Circuits, DegenerateCircuit,
                         ::testing::Values(DegenerateCase{"NoMarker", {}, {2.0f, 3.0f, 4.0f}},
                                           DegenerateCase{"OneMarker", {{1.0f, 0.0f, 0.0f}}, {3.0f, 3.0f, 4.0f}},
                                           DegenerateCase{"CoincidentMarkers",
                                                          {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
                                                          {2.0f, 4.0f, 4.0f}}),
                         testing::caseName);

TEST(MarkerAppend, NumbersOnAndExtendsTheRoute) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    circuit.addPointAtTheEndOfTheCircuit({-5.0f, 0.0f, 5.0f});
    // The square's markers are numbered 000 to 003, so the new one takes 004 and the counter moves
    // on to 5.
    EXPECT_EQ(circuit.actualChildrenIndx, 5);
    ASSERT_EQ(circuit.Waypoints().size(), 5u);
    EXPECT_EQ(circuit.Waypoints().back()->name, "Waypoint 004");
    EXPECT_EQ(circuit.numPoints, 5);
    // The new marker replaces the closing side of 10 with two legs of sqrt(50), so the length
    // becomes 30 + 14.14 = 44.14, and the marker lies half way along that detour.
    const float detour = 2.0f * std::sqrt(50.0f);
    EXPECT_FLOAT_EQ(circuit.Length, 30.0f + detour);
    EXPECT_FLOAT_EQ(circuit.getTotalLengthOfCircuit(), 30.0f + detour);
    testing::expectNear(circuit.GetRoutePosition(30.0f + 0.5f * detour), {-5.0f, 0.0f, 5.0f});
    // The nearest-distance scan follows the new route too, one sample a unit or so.
    EXPECT_NEAR(circuit.getNearestPointTo(circuit.GetRoutePosition(36.0f)), 35.0f, 1.0f);
}

TEST(MarkerRemoval, TakesTheOldestOutOfTheRouteAtOnce) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    ASSERT_TRUE(circuit.cleanOldestWaypoint());
    // The marker is still a child until the frame ends, but no longer on the route.
    EXPECT_EQ(circuit.transform().childCount(), 4);
    EXPECT_EQ(circuit.numPoints, 3);
    // With the marker at the origin gone, the route starts at the second one. The closing side is
    // now the diagonal, sqrt(200), after two sides of 10.
    EXPECT_EQ(circuit.GetRoutePosition(0.0f), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(circuit.Length, 20.0f + std::sqrt(200.0f));
    world.frames(1);
    EXPECT_EQ(circuit.transform().childCount(), 3);
    // The destruction completing at the end of the frame must not take a second marker off the
    // route.
    EXPECT_EQ(circuit.numPoints, 3);
    EXPECT_EQ(circuit.minChildrenIndx, 1);
}

TEST(MarkerRemoval, OfAMissingNameRemovesNothingButAdvances) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    // The marker to remove is looked up by the name made from this number, and the square has none
    // numbered 9. The number still goes up, so a gap in the names does not stop later removals.
    circuit.minChildrenIndx = 9;
    EXPECT_FALSE(circuit.cleanOldestWaypoint());
    EXPECT_EQ(circuit.minChildrenIndx, 10);
    EXPECT_EQ(circuit.numPoints, 4);
    world.frames(1);
    EXPECT_EQ(circuit.transform().childCount(), 4);
}

TEST(MarkerRemoval, MarkersAlreadyBeingDestroyedAreLeftOutOfTheCache) {
    testing::TestWorld world;
    WaypointCircuit& circuit = makeCircuit(world, squareMarkers());
    GameObject& oldest = circuit.transform().children().front()->gameObject();
    // Destruction completes only when the frame ends, so the marker is still a child while the
    // cache is rebuilt and has to be skipped there.
    world.destroy(oldest);
    circuit.CachePositionsAndDistances();
    EXPECT_EQ(circuit.numPoints, 3);
    EXPECT_EQ(circuit.points.front(), Vec3(10.0f, 0.0f, 0.0f));
    // It is not there to remove a second time.
    EXPECT_FALSE(circuit.cleanOldestWaypoint());
    EXPECT_EQ(circuit.numPoints, 3);
}

}  // namespace
}  // namespace outpost::lab::navigation::test
