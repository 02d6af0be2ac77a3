/*
 * Steps a drone and its commander frame by frame and checks how the commanded point moves, turns,
 * drifts and hands its position to the drone's controller. Most tests start from a frozen drone
 * that has already run one frame, change the commander or the keys, run frames and then read the
 * controller, tracker or point. The expected distances count 60 frames as one second. The last
 * group covers the waypoint circuit: its sliding window of markers and the switch between
 * following the circuit and following the single point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NavigationFixture.hpp"
#include "support/CaseNames.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::lab::navigation::test {
namespace {

const Vec3 kCreatedAt{2.0f, 4.0f, -3.0f};
const std::vector<Vec3> kTwoMarkers{{0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}};

// A frozen drone with its commander; its single point accepts commands when asked to.
struct Commanded : TrackedDrone {
    // The base is built first, so commander already exists when ia is bound to it. By the time a
    // test body starts, the drone is frozen, the accepting flag is set and one frame has run with
    // both in force.
    explicit Commanded(bool accepting = true) : TrackedDrone(kCreatedAt, kTwoMarkers), ia(*commander) {
        freeze();
        ia.setSinglePointcommandResponsive(accepting);
        frames(1);
    }
    singlePoint& point() { return *ia.usedSinglePoint; }
    // Releases the keys after the n frames, so frames run later see no input. With an empty key
    // list it just runs n frames.
    void hold(const std::vector<const char*>& keys, int n) {
        for (const char* key : keys)
            world.input().setKey(key, true);
        frames(n);
        for (const char* key : keys)
            world.input().setKey(key, false);
    }
    IA& ia;
};

TEST(Commander, StartsHoldingItsPointAboveWhereTheDroneWasMade) {
    TrackedDrone d(kCreatedAt, kTwoMarkers);
    ASSERT_NE(d.commander, nullptr);
    IA& ia = *d.commander;
    // For this start the expected point is (2, 7, -3): the 3 units of wpHeight are added on y
    // alone.
    const Vec3 above = kCreatedAt + Vec3{0.0f, 3.0f, 0.0f};
    EXPECT_EQ(ia.wpHeight, 3.0f);
    EXPECT_EQ(ia.getSinglePointPosition(), above);
    EXPECT_EQ(ia.usedWaypoint->transform().position(), above);
    EXPECT_EQ(ia.actualDotsQty, 2);
    EXPECT_FALSE(ia.usedSinglePoint->acceptCommands);
    EXPECT_TRUE(ia.usedSinglePoint->moveBackToHomeDuringIdle);
    EXPECT_EQ(d.tracker.waypoint.get(), ia.usedSinglePoint.get());
    // The controller gets its route position from a frame update, so one must run before it is
    // read.
    d.frames(1);
    EXPECT_EQ(d.controller.routePosition, above);
    EXPECT_TRUE(d.controller.stayOnFixedPoint);
}

struct KeyCase {
    const char* name;
    std::vector<const char*> keys;
    Vec3 perSecond;  // of a point heading along +x, whose right is -z
};

class MoveKeys : public ::testing::TestWithParam<KeyCase> {};

// The keys stay down until the position is read, so no idle frame can pull the point back towards
// home. Sixty frames make one second, which lets the displacement be compared directly with
// perSecond.
TEST_P(MoveKeys, MoveThePointAtFiveUnitsASecondTheLaterPairWinning) {
    Commanded d;
    const Vec3 start = d.ia.getSinglePointPosition();
    for (const char* key : GetParam().keys)
        d.world.input().setKey(key, true);
    d.frames(60);
    const Vec3 moved = d.ia.getSinglePointPosition() - start;
    testing::expectNear(moved, GetParam().perSecond, 1e-3f);
    EXPECT_EQ(d.point().referencePoint, d.ia.getSinglePointPosition());
}

// Key pairs replace one another and are not summed: UpArrow with W gives (0, 5, 0), not (5, 5, 0).
// Forward and back yield to sideways, and sideways yields to W and S. Within a pair, UpArrow beats
// DownArrow and W beats S, whichever is pressed first.
INSTANTIATE_TEST_SUITE_P(Keys, MoveKeys,
                         ::testing::Values(KeyCase{"Up", {"UpArrow"}, {5, 0, 0}},
                                           KeyCase{"Down", {"DownArrow"}, {-5, 0, 0}},
                                           KeyCase{"Right", {"RightArrow"}, {0, 0, -5}},
                                           KeyCase{"Left", {"LeftArrow"}, {0, 0, 5}}, KeyCase{"W", {"W"}, {0, 5, 0}},
                                           KeyCase{"S", {"S"}, {0, -5, 0}},
                                           KeyCase{"UpWithWGoesStraightUp", {"UpArrow", "W"}, {0, 5, 0}},
                                           KeyCase{"SidewaysBeatsForwards", {"UpArrow", "LeftArrow"}, {0, 0, 5}},
                                           KeyCase{"VerticalBeatsSideways", {"RightArrow", "S"}, {0, -5, 0}},
                                           KeyCase{"UpBeatsDown", {"DownArrow", "UpArrow"}, {5, 0, 0}},
                                           KeyCase{"WBeatsS", {"S", "W"}, {0, 5, 0}}),
                         testing::caseName);

struct TurnCase {
    const char* name;
    std::vector<const char*> keys;
    float perSecond;
};

class TurnKeys : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnKeys, TurnTheHeadingAndTheLookingPointWithIt) {
    Commanded d;
    // Locking stops the homeward drift but still lets A and D turn the point. Without it, the idle
    // frame after the keys are released would move the point off p.
    d.ia.lockSinglePoint();
    const Vec3 p = d.ia.getSinglePointPosition();
    d.hold(GetParam().keys, 60);
    // Radians, growing from +x towards +z. After one second of A the angle is 0.8, so the looking
    // point lies 8 units away at about p + (5.57, 0, 5.74).
    const float angle = d.point().angle;
    EXPECT_NEAR(angle, GetParam().perSecond, 1e-4f);
    // The keys are up during this frame, so the controller receives the looking point for the
    // angle just read.
    d.frames(1);
    EXPECT_EQ(d.ia.getSinglePointPosition(), p);
    testing::expectNear(d.controller.lookingAtPoint, p + 8.0f * Vec3{std::cos(angle), 0.0f, std::sin(angle)}, 1e-4f);
    testing::expectNear(d.point().transform().forward(), {std::cos(angle), 0.0f, std::sin(angle)}, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Keys, TurnKeys,
                         ::testing::Values(TurnCase{"A", {"A"}, 0.8f}, TurnCase{"D", {"D"}, -0.8f},
                                           TurnCase{"ABeatsD", {"D", "A"}, 0.8f}),
                         testing::caseName);

// A quarter of 5 is 1.25 units a second, so 10 units take 8 seconds, or 480 frames. After 240
// frames 5 units are left, after 470 about 0.21, and by 490 the point has arrived. The exact
// comparison at the end means the last step must land on home, not overshoot or circle it.
TEST(SinglePointIdle, DriftsHomeAtAQuarterOfItsSpeed) {
    Commanded d;
    const Vec3 home = d.position();
    d.ia.setSinglePointPosition(home + Vec3{0.0f, 0.0f, 10.0f});
    d.frames(4 * 60);
    EXPECT_NEAR(Vec3::distance(d.ia.getSinglePointPosition(), home), 5.0f, 1e-3f);
    d.frames(4 * 60 - 10);
    EXPECT_GT(Vec3::distance(d.ia.getSinglePointPosition(), home), 0.1f);
    d.frames(20);
    EXPECT_EQ(d.ia.getSinglePointPosition(), home);
    EXPECT_EQ(d.controller.routePosition, home);
}

struct StillCase {
    const char* name;
    bool accepting;
    bool locked;
    std::vector<const char*> keys;
};

class StillPoint : public ::testing::TestWithParam<StillCase> {};

// Refusing commands and being locked each stop the drift on their own. The comparison is exact, so
// even one idle step would fail, and the A key in the first case is why the angle is checked too.
TEST_P(StillPoint, StaysWhereItWasPut) {
    Commanded d(GetParam().accepting);
    if (GetParam().locked) d.ia.lockSinglePoint();
    const Vec3 put = d.position() + Vec3{0.0f, 0.0f, 10.0f};
    d.ia.setSinglePointPosition(put);
    d.hold(GetParam().keys, 60);
    EXPECT_EQ(d.ia.getSinglePointPosition(), put);
    EXPECT_EQ(d.point().angle, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Commands, StillPoint,
                         ::testing::Values(StillCase{"IgnoredKeys", false, false, {"UpArrow", "W", "A"}},
                                           StillCase{"NoDriftWhileNotAccepting", false, false, {}},
                                           StillCase{"NoDriftWhileLocked", true, true, {}}),
                         testing::caseName);

TEST(SinglePointIdle, UnlockingResumesTheDrift) {
    Commanded d;
    d.ia.lockSinglePoint();
    d.ia.setSinglePointPosition(d.position() + Vec3{0.0f, 0.0f, 10.0f});
    d.frames(60);
    d.ia.unlockSinglePoint();
    d.frames(60);
    // Only the second after unlocking counts: 10 - 1.25 = 8.75. Drift during the locked second
    // would have left 7.5.
    EXPECT_NEAR(Vec3::distance(d.ia.getSinglePointPosition(), d.position()), 8.75f, 1e-3f);
}

TEST(Commander, FarLookingPointIsAPureHeading) {
    Commanded d;
    d.ia.lockSinglePoint();
    // Sets the distance on the point's side; the tracker keeps its own value of 8, as checked at
    // the end. At angle 1 the looking point is about p + (540.3, 0, 841.5).
    d.ia.setDistanceOfPointToLookAt(1000.0f);
    d.point().angle = 1.0f;
    d.frames(1);
    const Vec3 p = d.ia.getSinglePointPosition();
    testing::expectNear(d.controller.lookingAtPoint, p + 1000.0f * Vec3{std::cos(1.0f), 0.0f, std::sin(1.0f)}, 1e-3f);
    EXPECT_EQ(d.point().viewPoint->transform().position(), d.controller.lookingAtPoint);
    EXPECT_EQ(d.tracker.distanceOfPointToLookAt, 8.0f);
}

TEST(SinglePointView, OnThePointItselfKeepsThePointsRotation) {
    testing::TestWorld world;
    singlePoint& point =
        *world.instantiate(scenes::singlePointTemplate(), {1.0f, 2.0f, 3.0f}).getComponent<singlePoint>();
    const Quat turned = Quat::angleAxis(40.0f, Vec3::up());
    point.transform().setRotation(turned);
    // At distance zero the looking point coincides with the point, leaving no direction to turn
    // towards, so the rotation set above must survive the call.
    point.distance = 0.0f;
    EXPECT_EQ(point.getLookingAtPoint(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(point.transform().rotation(), turned);
}

TEST(Commander, DistanceFromTheRoutePointIsToTheReferencePoint) {
    Commanded d;
    // A 3-4-5 triangle gives the distance 5. No frame runs in between, so the reference point must
    // follow the new position at once.
    d.ia.setSinglePointPosition(d.position() + Vec3{3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(d.ia.getDistanceFromRoutePoint(), 5.0f);
    EXPECT_EQ(d.ia.getDistanceFromRoutePoint(), Vec3::distance(d.position(), d.point().referencePoint));
}

std::vector<std::string> markerNames(WaypointCircuit& circuit) {
    std::vector<std::string> names;
    for (const auto& marker : circuit.Waypoints())
        names.push_back(marker->name);
    return names;
}

TEST(CircuitWindow, KeepsTheLastFifteenPoints) {
    Commanded d;
    WaypointCircuit& circuit = *d.ia.usedWaypoint;
    // The circuit starts with two markers, so thirteen more fill it to fifteen exactly, with none
    // dropped yet.
    for (int k = 0; k < 13; ++k)
        d.ia.addPointToCircuit(Vec3{static_cast<float>(k), 10.0f, 5.0f});
    EXPECT_EQ(d.ia.actualDotsQty, 15);
    EXPECT_EQ(circuit.numPoints, 15);
    d.ia.addPointToCircuit({20.0f, 10.0f, 5.0f});
    EXPECT_EQ(d.ia.actualDotsQty, 15);
    EXPECT_EQ(circuit.numPoints, 15);
    // The sixteenth marker pushes out number 000, leaving 001 to 015. Numbers are not reused, so
    // the next addition leaves 002 in front.
    EXPECT_EQ(markerNames(circuit).front(), "Waypoint 001");
    EXPECT_EQ(markerNames(circuit).back(), "Waypoint 015");
    EXPECT_TRUE(d.tracker.needToRecalculateDistanceFromCircuit);
    // Names and counts are already right before this frame, while the transform's children are
    // counted after it.
    d.frames(1);
    EXPECT_EQ(circuit.transform().childCount(), 15);
    d.ia.addPointToCircuit({21.0f, 10.0f, 5.0f});
    EXPECT_EQ(d.ia.actualDotsQty, 15);
    EXPECT_EQ(markerNames(circuit).front(), "Waypoint 002");
}

TEST(CircuitWindow, CountsOnlyMarkersReallyRemoved) {
    Commanded d;
    WaypointCircuit& circuit = *d.ia.usedWaypoint;
    // Markers named otherwise are never the oldest by number, so none is there to remove.
    for (engine::Transform* child : circuit.transform().children())
        child->gameObject().name = "Gate";
    // The circuit already holds two, so the next addition is over the limit. As no marker can be
    // removed, the count must rise to 3 and match the children, not stay at 2 as if a removal had
    // happened.
    d.ia.setNrOfPointsInCircuit(2);
    d.ia.addPointToCircuit({1.0f, 10.0f, 1.0f});
    EXPECT_EQ(d.ia.actualDotsQty, 3);
    EXPECT_EQ(circuit.numPoints, 3);
    d.frames(1);
    EXPECT_EQ(circuit.transform().childCount(), d.ia.actualDotsQty);
}

// Switching changes the tracker's waypoint at once, but the controller's stayOnFixedPoint follows
// on the next frame. Going back to the single point turns command acceptance on, even though this
// drone began with it off.
TEST(CircuitWindow, SwitchingRoutesMovesTheCommandState) {
    Commanded d(false);
    d.ia.switchToCircuit();
    EXPECT_FALSE(d.point().acceptCommands);
    EXPECT_EQ(d.tracker.waypoint.get(), d.ia.usedWaypoint.get());
    d.frames(1);
    EXPECT_FALSE(d.controller.stayOnFixedPoint);
    d.ia.switchToSinglePoint();
    EXPECT_TRUE(d.point().acceptCommands);
    d.frames(1);
    EXPECT_TRUE(d.controller.stayOnFixedPoint);
}

}  // namespace
}  // namespace outpost::lab::navigation::test
