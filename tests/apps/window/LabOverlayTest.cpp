// The laboratory's overlay drawn from small scenes: what it adds beside the colliders, counted by
// the colours it draws each kind in.

#include "apps/window/LabOverlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/scenes/LabCircuit.hpp"
#include "lab/scenes/LabFlight.hpp"
#include "lab/scenes/LabMaze.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "support/CaseNames.hpp"

namespace outpost::apps {
namespace {

using engine::Color;
using engine::Vec3;
using engine::World;
using render::SceneShapes;

// Builds small laboratory scenes, lets the overlay add its shapes and lines to an empty drawing
// and checks them by colour. The flight scenes test the points, markers and closed route, and the
// maze scene the floor grid and the graph. Since a kind is recognised only by its colour, the
// checks depend on the overlay's colours being different from each other.
long shapesOf(const SceneShapes& scene, Color color) {
    return std::count_if(scene.shapes.begin(), scene.shapes.end(), [color](const auto& s) { return s.color == color; });
}

long linesOf(const SceneShapes& scene, Color color) {
    return std::count_if(scene.lines.begin(), scene.lines.end(), [color](const auto& l) { return l.color == color; });
}

// Starts from an empty drawing, so only what the overlay adds is counted and no collider is among
// it.
SceneShapes overlayOf(World& world) {
    SceneShapes scene;
    LabOverlay(world).addTo(scene);
    return scene;
}

// One way to build a flight, with the markers its route must pass; without markers there must be
// no route at all.
struct FlightCase {
    std::string name;
    std::function<void(World&)> build;
    std::vector<Vec3> markers;
    long heldPoints = 0;
};

const std::vector<Vec3> kTriangle{{0.0f, 6.0f, 0.0f}, {20.0f, 6.0f, 0.0f}, {10.0f, 6.0f, 15.0f}};

class LabOverlayOfAFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(LabOverlayOfAFlight, AddsTheRotorsThePointsTheMarkersAndTheRouteThroughThem) {
    World world(lab::scenes::labWorldOptions(0, false));
    GetParam().build(world);
    // One frame lets the scene's components run before the overlay reads them.
    world.runFrame(1.0f / 60.0f);
    const SceneShapes scene = overlayOf(world);
    const std::vector<Vec3>& markers = GetParam().markers;
    EXPECT_EQ(shapesOf(scene, LabOverlay::kRotorColor), 4);
    EXPECT_EQ(shapesOf(scene, LabOverlay::kRoutePointColor), 1);
    EXPECT_EQ(shapesOf(scene, LabOverlay::kLookingPointColor), 1);
    EXPECT_EQ(linesOf(scene, LabOverlay::kLookingPointColor), 1);
    EXPECT_EQ(shapesOf(scene, LabOverlay::kHeldPointColor), GetParam().heldPoints);
    EXPECT_EQ(shapesOf(scene, LabOverlay::kMarkerColor), static_cast<long>(markers.size()));

    std::vector<render::Line> route;
    std::copy_if(scene.lines.begin(), scene.lines.end(), std::back_inserter(route),
                 [](const auto& l) { return l.color == LabOverlay::kRouteColor; });
    // Without markers this expects no lines and the loop below does not run. Otherwise it keeps
    // the marker index in range.
    ASSERT_EQ(route.size(), markers.size() * LabOverlay::kRouteStepsPerMarker);
    // One closed stroke that passes through every marker in the route's order.
    for (std::size_t k = 0; k < route.size(); ++k) {
        // The remainder leads from the last line back to the first, so the stroke must close. The
        // ends are compared exactly, which leaves no gap between neighbours.
        EXPECT_EQ(route[k].to, route[(k + 1) % route.size()].from) << k;
        if (k % LabOverlay::kRouteStepsPerMarker == 0) {
            EXPECT_LT(Vec3::distance(route[k].from, markers[k / LabOverlay::kRouteStepsPerMarker]), 1e-4f) << k;
        }
    }
}

// The held point appears only in the flight without a route; the two circuits expect none.
INSTANTIATE_TEST_SUITE_P(
    Scenes, LabOverlayOfAFlight,
    ::testing::Values(FlightCase{"HeldPoint", [](World& w) { lab::scenes::buildLabFlightScene(w, {}); }, {}, 1},
                      FlightCase{"TriangleCircuit",
                                 [](World& w) {
                                     lab::scenes::LabCircuitOptions o;
                                     o.markers = kTriangle;
                                     lab::scenes::buildLabCircuitScene(w, o);
                                 },
                                 kTriangle, 0},
                      FlightCase{"DefaultCircuit", [](World& w) { lab::scenes::buildLabCircuitScene(w, {}); },
                                 lab::scenes::defaultCircuitMarkers(), 0}),
    outpost::testing::caseName);

// Every rotor's disc lies on the level body's top face, right above its rotor.
TEST(LabOverlay, PutsTheRotorsOnTheBodysTopFace) {
    World world(lab::scenes::labWorldOptions(0, false));
    const lab::scenes::LabFlightOptions options;
    lab::scenes::buildLabFlightScene(world, options);
    // Drawn before any frame has run, so the body is still level and at its start.
    const SceneShapes scene = overlayOf(world);
    std::vector<Vec3> centres;
    for (const render::Shape& s : scene.shapes) {
        // Taken relative to the start, which makes the centres comparable with the body's own
        // measures.
        if (s.color == LabOverlay::kRotorColor) centres.push_back(s.center - options.start);
    }
    const float s = options.run.drone.rotorSpacing;
    const float top = 0.5f * options.run.drone.bodySize.y;
    // The four rotors sit at the same distance from the middle, two along z and two along x.
    for (const Vec3 rotor : {Vec3{0.0f, 0.0f, s}, Vec3{0.0f, 0.0f, -s}, Vec3{-s, 0.0f, 0.0f}, Vec3{s, 0.0f, 0.0f}}) {
        EXPECT_TRUE(
            std::any_of(centres.begin(), centres.end(),
                        [&](Vec3 c) {
                            // Sideways the disc must match its rotor with the height left out; the
                            // height must be above the top face by less than 0.05.
                            return Vec3::distance({c.x, 0.0f, c.z}, rotor) < 1e-5f && c.y > top && c.y < top + 0.05f;
                        }))
            << rotor.x << "," << rotor.z;
    }
}

// The area seen from above; the height of the bounds plays no part.
float cellArea(const std::pair<Vec3, Vec3>& bounds) {
    return (bounds.second.x - bounds.first.x) * (bounds.second.z - bounds.first.z);
}

// The grid's known cells are drawn as flat boxes covering exactly their area, each kind in its
// colour, and the graph as one sphere per node and one line per connection.
TEST(LabOverlay, LaysTheMazesGridOnTheFloorUnderItsGraph) {
    World world(lab::scenes::labWorldOptions(0, false));
    const lab::scenes::LabMazeOptions options;
    lab::scenes::buildLabMazeScene(world, options);
    // 40 seconds are 2400 frames, in which the maze has to be explored far enough to give a graph
    // with connections.
    world.runFor(40.0, 1.0f / 60.0f);
    lab::scenes::LabMazeResult found;
    found.maze = lab::scenes::mazeOf(options);
    lab::scenes::readMazeFindings(world, found);
    // Without a connection the comparisons of the graph would hold for an empty drawing too.
    ASSERT_GT(found.connections, 0);

    const SceneShapes scene = overlayOf(world);
    // Nodes come in two colours, and only together do they make up the number found.
    EXPECT_EQ(shapesOf(scene, LabOverlay::kNodeColor) + shapesOf(scene, LabOverlay::kDeadNodeColor), found.nodes);
    EXPECT_EQ(linesOf(scene, LabOverlay::kEdgeColor), found.connections);

    const lab::navigation::Data& grid = *world.findObjectOfType<lab::navigation::dataCollector>()->data;
    // Areas are summed instead of counting boxes, so the test holds even if one box covers several
    // cells. Cells with any other value are left out on this side.
    double free = 0.0;
    double blocked = 0.0;
    for (int x = 0; x < grid.arraySize; ++x) {
        for (int z = 0; z < grid.arraySize; ++z) {
            const std::uint8_t value = grid.getValue(x, z);
            if (value == lab::navigation::Data::kFree) free += cellArea(grid.cellBounds({x, z}));
            if (value == lab::navigation::Data::kBlocked) blocked += cellArea(grid.cellBounds({x, z}));
        }
    }
    double freeDrawn = 0.0;
    double blockedDrawn = 0.0;
    for (const render::Shape& s : scene.shapes) {
        // Half extents are half of each side, so the full area is 2x times 2z: halves of 0.5 and 1
        // give 2.
        const double area = 4.0 * s.halfExtents.x * s.halfExtents.z;
        if (s.color == LabOverlay::kFreeCellColor) freeDrawn += area;
        if (s.color == LabOverlay::kBlockedCellColor) blockedDrawn += area;
    }
    // Both kinds must occur, or the comparisons below would be satisfied by a grid with nothing in
    // it.
    EXPECT_GT(free, 0.0);
    EXPECT_GT(blocked, 0.0);
    // The tolerance is a thousandth of the area, room for the rounding of many float sums: an area
    // of 200 may differ by 0.2.
    EXPECT_NEAR(freeDrawn, free, 1e-3 * free);
    EXPECT_NEAR(blockedDrawn, blocked, 1e-3 * blocked);
}

}  // namespace
}  // namespace outpost::apps
