/*
 * Steps a Movement component along a small route and checks which marker it heads for, how far it
 * moves and turns in a step, and when it stays put. The fixture hangs the markers under a
 * Waypointss object and hands that to the mover; a test then sets flags or a start index, advances
 * the world and reads the mover's transform and fields. No frame runs during set-up, so settings
 * made at the top of a test hold from the first step. The parameterised suite builds its own
 * world, because the fixture has already wired the route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Movement.hpp"
#include "lab/navigation/Waypointss.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

// One physics step a frame.
constexpr float kStep = 0.02f;

// A route of three markers, 2 units apart, and a mover on the first one facing +z.
class MovementTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the world stays first: the references below are
    // made from it.
    outpost::testing::TestWorld world;
    GameObject& route = world.createObject("wayPoint");
    GameObject& mover = world.createObject("mover");
    Waypointss& markers = route.addComponent<Waypointss>();
    Movement& movement = mover.addComponent<Movement>();

    void SetUp() override {
        const std::vector<Vec3> at{{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f}};
        for (std::size_t k = 0; k < at.size(); ++k) {
            GameObject& marker = world.createObject("points[" + std::to_string(k) + "]", &route);
            marker.transform().setPosition(at[k]);
        }
        movement.wayPoint = engine::makeRef(markers);
        movement.speed = 10.0f;
    }
    // The markers headed for, each once until the next is taken.
    std::vector<int> visits(int steps) {
        std::vector<int> seen;
        for (int step = 0; step < steps; ++step) {
            world.frames(1, kStep);
            // The index is read after the frame, so a run from marker 0 starts with 1, the marker
            // already taken in that frame. Indices 1, 1, 2, 2, 0 are recorded as 1, 2, 0.
            if (seen.empty() || seen.back() != movement.currentPoint) seen.push_back(movement.currentPoint);
        }
        return seen;
    }
};

TEST_F(MovementTest, WaypointssCollectsTheChildrenInOrderAndDrawsLinesBetweenThem) {
    world.frames(1, kStep);
    EXPECT_EQ(markers.pCount, 3);
    ASSERT_EQ(markers.points.size(), 3u);
    EXPECT_EQ(markers.points[2]->name, "points[2]");
    const auto lines = markers.inspectionLines();
    // Three markers give two lines: the drawn chain is open, with no line from the last marker
    // back to the first.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].first, (Vec3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(lines[1].second, (Vec3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(Waypointss::kLineColor, engine::Color::green());
    // The middle marker is an end of both lines, so neither is left once it is destroyed.
    world.destroy(*markers.points[1]);
    world.frames(1, kStep);
    EXPECT_TRUE(markers.inspectionLines().empty());
}

TEST_F(MovementTest, InSequenceItVisitsTheMarkersInOrderAndWrapsToTheFirst) {
    movement.sequence = true;
    const std::vector<int> seen = visits(200);
    // A lap is 2 + 2 + 2.83 units at 0.2 a step, about 34 steps, so 200 steps leave ample room for
    // seven visits. Those seven, 1 2 0 1 2 0 1, include two wraps.
    ASSERT_GE(seen.size(), 7u);
    for (std::size_t k = 0; k < seen.size(); ++k)
        EXPECT_EQ(seen[k], static_cast<int>((k + 1) % 3)) << "visit " << k;
}

TEST_F(MovementTest, ItMovesAtMostSpeedTimesTheStepTowardsTheMarker) {
    movement.sequence = true;
    world.frames(1, kStep);
    EXPECT_EQ(movement.currentPoint, 1);
    // The distance is the one measured to marker 0, where the mover stands, before marker 1 is
    // taken. The same step then already moves 10 * 0.02 = 0.2 units towards marker 1.
    EXPECT_FLOAT_EQ(movement.distanceWaypoint, 0.0f);
    EXPECT_NEAR(Vec3::distance(mover.transform().position(), {0.2f, 0.0f, 0.0f}), 0.0f, 1e-6f);
}

TEST_F(MovementTest, AtRandomEachReachedMarkerGivesWayToADrawnOne) {
    movement.random = true;
    // 600 steps cover up to 120 units against legs of at most 2.83, so there are dozens of draws
    // and missing one of three markers is very unlikely.
    const std::vector<int> seen = visits(600);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(movement.randomPointIndex, movement.currentPoint);
}

TEST_F(MovementTest, WithNeitherFlagItGoesToTheCurrentMarkerAndStaysThere) {
    movement.currentPoint = 2;
    // The way is 2.83 units, about 15 steps. The exact comparison below also shows that the last
    // step lands on the marker without overshooting.
    world.frames(50, kStep);
    EXPECT_EQ(mover.transform().position(), (Vec3{2.0f, 0.0f, 2.0f}));
    EXPECT_EQ(movement.currentPoint, 2);
}

TEST_F(MovementTest, ACurrentPointBeyondTheMarkersIsTakenRoundThem) {
    movement.currentPoint = 4;
    world.frames(1, kStep);
    // 4 modulo 3 markers is 1, and marker 1 lies along +x.
    EXPECT_EQ(movement.currentPoint, 1);
    EXPECT_GT(mover.transform().position().x, 0.0f);
}

// The turn allowed in a step is the run's seconds times smoothRotationSpeed: 2, 4 and 6
// degrees in the first three steps at 100.
TEST_F(MovementTest, ItTurnsTowardsTheMarkerByMoreEachStepAsTheRunGoesOn) {
    // With no movement the bearing stays fixed at 90 degrees from the start, far enough that the 2
    // + 4 + 6 = 12 degrees turned are not cut short by facing the marker.
    movement.speed = 0.0f;
    movement.currentPoint = 1;
    movement.smoothRotationSpeed = 100.0f;
    const Quat before = mover.transform().rotation();
    world.frames(1, kStep);
    EXPECT_NEAR(Quat::angle(before, mover.transform().rotation()), 2.0f, 1e-2f);
    world.frames(2, kStep);
    EXPECT_NEAR(Quat::angle(before, mover.transform().rotation()), 12.0f, 1e-2f);
}

TEST_F(MovementTest, OnItsMarkerItKeepsItsRotation) {
    const Quat turned = Quat::euler(0.0f, 30.0f, 0.0f);
    mover.transform().setRotation(turned);
    // The mover stands on marker 0, the default target, so there is no direction to face.
    world.frames(10, kStep);
    EXPECT_EQ(mover.transform().rotation(), turned);
    EXPECT_EQ(mover.transform().position(), Vec3::zero());
}

struct NoMarkersCase {
    const char* name;
    bool wired;
    bool children;
    bool routeActive;
};

class MovementWithoutMarkers : public ::testing::TestWithParam<NoMarkersCase> {};

TEST_P(MovementWithoutMarkers, DoesNothing) {
    outpost::testing::TestWorld world;
    GameObject& route = world.createObject("wayPoint");
    auto& markers = route.addComponent<Waypointss>();
    // The marker lies at 45 degrees and away from the origin, so a mover that used it would change
    // both its position and its 30 degree rotation.
    if (GetParam().children) world.createObject("points[0]", &route).transform().setPosition({5.0f, 0.0f, 5.0f});
    // Switched off before the first frame, the route has not filled its list although the child
    // marker exists.
    route.setActive(GetParam().routeActive);
    GameObject& mover = world.createObject("mover");
    auto& movement = mover.addComponent<Movement>();
    movement.speed = 10.0f;
    movement.sequence = true;
    if (GetParam().wired) movement.wayPoint = engine::makeRef(markers);
    const Quat turned = Quat::euler(0.0f, 30.0f, 0.0f);
    mover.transform().setRotation(turned);
    world.frames(20, kStep);
    EXPECT_EQ(mover.transform().position(), Vec3::zero());
    EXPECT_EQ(mover.transform().rotation(), turned);
    EXPECT_EQ(movement.currentPoint, 0);
}

INSTANTIATE_TEST_SUITE_P(Routes, MovementWithoutMarkers,
                         ::testing::Values(NoMarkersCase{"NoWaypointss", false, true, true},
                                           NoMarkersCase{"AnEmptyRoute", true, false, true},
                                           NoMarkersCase{"BeforeTheRouteFilledItsList", true, true, false}),
                         [](const ::testing::TestParamInfo<NoMarkersCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace outpost::lab::navigation
