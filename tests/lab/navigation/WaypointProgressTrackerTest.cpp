#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "NavigationFixture.hpp"
#include "support/CaseNames.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::lab::navigation::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct FootCase {
    const char* name;
    Vec3 ptR1, ptR2, point, foot;
};

class PerpendicularFoot : public ::testing::TestWithParam<FootCase> {};

TEST_P(PerpendicularFoot, IsTakenInTheHorizontalPlaneAtThePointsHeight) {
    const FootCase& c = GetParam();
    testing::expectNear(WaypointProgressTracker::getPerpendicolarPoint(c.ptR1, c.ptR2, c.point), c.foot);
}

INSTANTIATE_TEST_SUITE_P(Lines, PerpendicularFoot,
                         ::testing::Values(FootCase{"AlongX", {0, 0, 0}, {10, 0, 0}, {3, 5, 4}, {3, 5, 0}},
                                           FootCase{"LineHeightsIgnored", {0, 7, 0}, {10, -3, 0}, {3, 5, 4}, {3, 5, 0}},
                                           FootCase{"Diagonal", {0, 0, 0}, {4, 0, 4}, {4, 1, 0}, {2, 1, 2}},
                                           FootCase{"BeyondTheSegment", {0, 0, 0}, {0, 0, 2}, {1, 0, 9}, {0, 0, 9}},
                                           FootCase{"CoincidentPoints", {2, 0, 3}, {2, 0, 3}, {5, 1, 5}, {2, 1, 3}},
                                           FootCase{"CoincidentFromAbove", {2, 0, 3}, {2, 9, 3}, {5, 1, 5}, {2, 1, 3}}),
                         testing::caseName);

// What the tracker hands the flight controller and where it puts its look-ahead marker.
void expectHanded(const TrackedDrone& d, Vec3 route, Vec3 looking, bool holding, int frame) {
    EXPECT_EQ(d.controller.routePosition, route) << frame;
    EXPECT_EQ(d.controller.lookingAtPoint, looking) << frame;
    EXPECT_EQ(d.controller.stayOnFixedPoint, holding) << frame;
}

TEST(SinglePointRoute, EveryFrameHoldsTheReferencePointFacingTheViewPoint) {
    testing::TestWorld world;
    GameObject& drone = world.instantiate(scenes::droneTemplate({}), {0.0f, 5.0f, 0.0f});
    singlePoint& point = scenes::holdSinglePoint(world, drone, {3.0f, 4.0f, 5.0f}, {-1000.0f, 4.0f, 5.0f});
    const auto& c = *drone.getComponent<flight::droneMovementController>();
    for (int frame = 0; frame < 90; ++frame) {
        world.frames(1, kFrame);
        ASSERT_EQ(point.referencePoint, Vec3(3.0f, 4.0f, 5.0f)) << frame;
        ASSERT_EQ(c.routePosition, point.referencePoint) << frame;
        ASSERT_EQ(c.target->transform().position(), point.referencePoint) << frame;
        ASSERT_EQ(c.lookingAtPoint, point.viewPoint->transform().position()) << frame;
        testing::expectNear(c.lookingAtPoint, {-1000.0f, 4.0f, 5.0f}, 1e-3f);
        ASSERT_TRUE(c.stayOnFixedPoint) << frame;
    }
}

TEST(RouteSwitch, SetsTheHoldingFlagAndRestartsProgress) {
    TrackedDrone d;
    WaypointCircuit& circuit = makeCircuit(d.world, squareMarkers(), {0.0f, 5.0f, 0.0f});
    singlePoint& point =
        *d.world.instantiate(scenes::singlePointTemplate(), {1.0f, 5.0f, 1.0f}).getComponent<singlePoint>();
    d.tracker.setWaypoint(circuit);
    EXPECT_TRUE(d.tracker.needToRecalculateDistanceFromCircuit);
    d.frames(30);
    EXPECT_FALSE(d.controller.stayOnFixedPoint);
    EXPECT_FALSE(d.tracker.needToRecalculateDistanceFromCircuit);
    d.tracker.progressDistance = 17.0f;
    d.tracker.setWaypoint(point);
    EXPECT_EQ(d.tracker.progressDistance, 0.0f);
    EXPECT_EQ(point.home.get(), &d.body);
    d.frames(1);
    EXPECT_TRUE(d.controller.stayOnFixedPoint);
    EXPECT_EQ(d.controller.routePosition, Vec3(1.0f, 5.0f, 1.0f));
}

// The frame starts from the route position the frame before ended on only while the circuit
// is unchanged: markers cached anew, or another circuit, are followed from their own point at
// the progress.
float progressAfterAFrame(const TrackedDrone& d, Waypoint& route, float progress) {
    const Waypoint::RoutePoint here = route.GetRoutePoint(progress);
    const Vec3 delta = here.position - d.position();
    return Vec3::dot(delta, here.direction) < 0.0f ? progress + 0.5f * delta.magnitude() : progress;
}

TEST(RouteChange, TheNextFrameFollowsTheNewRoute) {
    TrackedDrone d({0.0f, 5.0f, 0.0f});
    d.freeze();
    WaypointCircuit& circuit = makeCircuit(d.world, squareMarkers(), {0.0f, 5.0f, 0.0f});
    d.tracker.setWaypoint(circuit);
    d.frames(3);
    circuit.transform().child(0).setPosition({-4.0f, 5.0f, -3.0f});
    circuit.CachePositionsAndDistances();
    float expected = progressAfterAFrame(d, circuit, d.tracker.progressDistance);
    d.frames(1);
    EXPECT_EQ(d.tracker.progressDistance, expected);
    EXPECT_EQ(d.controller.routePosition, circuit.GetRoutePosition(expected));

    WaypointCircuit& other = makeCircuit(d.world, squareMarkers(), {2.0f, 6.0f, 1.0f});
    d.tracker.waypoint = engine::makeRef<Waypoint>(other);
    expected = progressAfterAFrame(d, other, d.tracker.progressDistance);
    d.frames(1);
    EXPECT_EQ(d.tracker.progressDistance, expected);
    EXPECT_EQ(d.controller.routePosition, other.GetRoutePosition(expected));
}

struct StrayCase {
    const char* name;
    float distance;  // of the drone ahead of its progress point, along the route
    bool reprojected;
};

class Straying : public ::testing::TestWithParam<StrayCase> {};

TEST_P(Straying, BeyondTenUnitsReprojectsOnTheNextFrame) {
    TrackedDrone d({0.0f, 5.0f, 0.0f});
    d.freeze();
    // A long straight side, so the drone ahead along the route is nearest to a later point.
    WaypointCircuit& circuit =
        makeCircuit(d.world, {{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 20.0f}},
                    {-10.0f, 5.0f, 0.0f});
    d.tracker.setWaypoint(circuit);
    d.frames(1);
    const float progress = d.tracker.progressDistance;
    const Waypoint::RoutePoint rp = circuit.GetRoutePoint(progress);
    d.moveTo(rp.position + GetParam().distance * rp.direction);
    ASSERT_NEAR(Vec3::distance(d.position(), d.tracker.getRoutePosition()), GetParam().distance, 1e-4f);
    d.frames(1);
    const float nearest = circuit.getNearestPointTo(d.position());
    // Not re-projected, progress moves up by half the distance to the passed progress point.
    const float expected = GetParam().reprojected ? nearest : progress + 0.5f * GetParam().distance;
    EXPECT_NEAR(d.tracker.progressDistance, expected, 1e-4f);
    EXPECT_GT(std::abs(nearest - (progress + 0.5f * GetParam().distance)), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, Straying,
                         ::testing::Values(StrayCase{"Nine", 9.0f, false}, StrayCase{"Eleven", 11.0f, true}),
                         testing::caseName);

struct ShapeCase {
    const char* name;
    std::vector<Vec3> markers;
    // How far the look-ahead must have gone down and up from its initial 5.
    float lowestAtMost;
    float highestAtLeast;
};

// A star whose points alternate between two radii, bending at every marker.
std::vector<Vec3> star() {
    std::vector<Vec3> markers;
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * 0.5236f;
        const float r = k % 2 == 0 ? 9.0f : 3.0f;
        markers.push_back({r * std::cos(a), 6.0f, r * std::sin(a)});
    }
    return markers;
}

class LookAhead : public ::testing::TestWithParam<ShapeCase> {};

// The countdown runs on circuit frames only: sixty frames of 1/60 s leave it a rounding above
// zero, so the first adaptation comes on frame 62; after that six frames count down 0.1 s and
// the adapting frame itself does not count.
TEST_P(LookAhead, AdaptsInQuarterStepsWithinItsRangeOnSchedule) {
    TrackedDrone d(GetParam().markers.front() + Vec3{0.0f, 0.0f, 0.5f});
    d.tracker.setWaypoint(makeCircuit(d.world, GetParam().markers));
    float before = d.tracker.lookAheadForTargetOffset;
    float lowest = before;
    float highest = before;
    int lastAdaptation = 0;
    int adaptations = 0;
    for (int frame = 1; frame <= 20 * 60; ++frame) {
        const float timer = d.tracker.actualTimer;
        d.frames(1);
        const float now = d.tracker.lookAheadForTargetOffset;
        ASSERT_GE(now, WaypointProgressTracker::kMinLookAhead) << frame;
        ASSERT_LE(now, WaypointProgressTracker::kMaxLookAhead) << frame;
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        if (d.tracker.actualTimer > timer) {
            const bool atBound =
                now == WaypointProgressTracker::kMinLookAhead || now == WaypointProgressTracker::kMaxLookAhead;
            if (!atBound || now != before) {
                ASSERT_EQ(std::abs(now - before), 0.25f) << frame;
            }
            ASSERT_EQ(frame - lastAdaptation, lastAdaptation == 0 ? 62 : 7) << frame;
            lastAdaptation = frame;
            ++adaptations;
        } else {
            ASSERT_EQ(now, before) << frame;
        }
        before = now;
    }
    EXPECT_GT(adaptations, 150);
    EXPECT_LE(lowest, GetParam().lowestAtMost);
    EXPECT_GE(highest, GetParam().highestAtLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LookAhead,
    ::testing::Values(ShapeCase{"DefaultCircuit", scenes::defaultCircuitMarkers(), 4.75f, 5.25f},
                      ShapeCase{"Star", star(), 3.0f, 5.0f},
                      ShapeCase{"LongSquare", {{0, 6, 0}, {200, 6, 0}, {200, 6, 200}, {0, 6, 200}}, 5.0f, 12.0f}),
    testing::caseName);

TEST(LookAhead, CountdownPausesWhileHoldingASinglePoint) {
    TrackedDrone d;
    singlePoint& point = *d.world.instantiate(scenes::singlePointTemplate(), d.position()).getComponent<singlePoint>();
    d.tracker.setWaypoint(point);
    d.frames(120);
    EXPECT_EQ(d.tracker.actualTimer, 1.0f);
    EXPECT_EQ(d.tracker.lookAheadForTargetOffset, 5.0f);
}

struct DegenerateRouteCase {
    const char* name;
    std::vector<Vec3> markers;
    float progress;  // set after the first frame; 0 leaves the re-projected progress
};

class DegenerateRoute : public ::testing::TestWithParam<DegenerateRouteCase> {};

// Nothing to follow or face: the drone holds the first marker facing +x.
TEST_P(DegenerateRoute, TrackerHoldsTheFirstMarkerWithoutTurningItsMarker) {
    const DegenerateRouteCase& c = GetParam();
    const Vec3 origin{0.0f, 5.0f, 0.0f};
    const Vec3 first = origin + c.markers.front();
    TrackedDrone d(first + Vec3{0.0f, 0.0f, 2.0f});
    d.freeze();
    d.tracker.setWaypoint(makeCircuit(d.world, c.markers, origin));
    d.frames(1);
    if (c.progress != 0.0f) d.tracker.progressDistance = c.progress;
    engine::Transform& marker = d.tracker.target->transform();
    const Quat turned = Quat::angleAxis(30.0f, Vec3::up());
    marker.setRotation(turned);
    for (int frame = 0; frame < 90; ++frame) {
        d.frames(1);
        expectHanded(d, first, first + Vec3{WaypointProgressTracker::kStillLookDistance, 0.0f, 0.0f}, true, frame);
        ASSERT_EQ(marker.position(), first) << frame;
        ASSERT_EQ(marker.rotation(), turned) << frame;
        ASSERT_TRUE(std::isfinite(d.tracker.lookAheadForTargetOffset)) << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, DegenerateRoute,
    ::testing::Values(DegenerateRouteCase{"CoincidentMarkers", {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}, 0.0f},
                      DegenerateRouteCase{"OneMarker", {{1, 0, 1}}, 0.0f},
                      DegenerateRouteCase{"NaNProgress", squareMarkers(), kNaN},
                      DegenerateRouteCase{"InfiniteProgress", squareMarkers(), kInf}),
    testing::caseName);

}  // namespace
}  // namespace outpost::lab::navigation::test
