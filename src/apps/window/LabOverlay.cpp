/*
 * Turns the state of a laboratory world into plain shapes and lines appended to a SceneShapes.
 * Each add method of LabOverlay finds the components of one type and hands them to the free
 * functions above it, which work out positions and colours. Nothing is kept between calls, so a
 * new picture needs a new pass over the world. Missing rotors, grids and graphs are skipped, which
 * lets the same overlay serve a flight in the open and a maze.
 */
#include "apps/window/LabOverlay.hpp"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/rotor.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/navigation/mazeExplorer.hpp"
#include "lab/navigation/singlePoint.hpp"

namespace outpost::apps {

namespace {

using engine::Color;
using engine::Quat;
using engine::Vec3;
using render::SceneShapes;
using render::Shape;

// A rotor's disc is this share of its distance from the body's centre, so neighbours never touch.
constexpr float kRotorRadiusShare = 0.55f;
// Half extents and radii from here on are in world units, as the shapes take them.
constexpr float kRotorHalfThickness = 0.015f;
constexpr float kPointRadius = 0.15f;
constexpr float kHeldPointRadius = 0.25f;
constexpr float kMarkerRadius = 0.3f;
constexpr float kNodeRadius = 0.35f;
// The facing stroke from the drone towards its looking point, which may lie a kilometre away.
constexpr float kFacingLength = 2.0f;
// The grid lies on the floor, thick enough to stand above the ground's top face.
constexpr float kCellHalfThickness = 0.02f;

Shape sphere(Vec3 centre, float radius, Color color) {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.center = centre;
    s.radius = radius;
    s.color = color;
    return s;
}

Shape box(Vec3 centre, Quat rotation, Vec3 halfExtents, Color color) {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = centre;
    s.rotation = rotation;
    s.halfExtents = halfExtents;
    s.color = color;
    return s;
}

// The rotors sit inside the body's box, so their discs are drawn on its top face.
void addRotors(const lab::flight::droneMovementController& controller, SceneShapes& scene) {
    // The plates take the body's rotation and are lifted along its up axis, so they tilt with the
    // drone.
    const engine::Transform& body = controller.transform();
    const auto* frame = controller.getComponent<engine::BoxCollider>();
    // Half the body's height plus half the plate's: a box 0.1 high gives 0.065, which rests the
    // plate on the top face when the rotor sits at the body's mid-height. Without a box collider
    // the plates stay at the rotors' own positions.
    const float top = frame ? 0.5f * frame->size.y + kRotorHalfThickness : 0.0f;
    for (const engine::Ref<lab::flight::rotor>* r :
         {&controller.helixV1, &controller.helixV2, &controller.helixO1, &controller.helixO2}) {
        // A rotor that is not set is passed over; the others are still drawn.
        if (!*r) continue;
        const Vec3 offset = (*r)->transform().position() - body.position();
        // A rotor 0.2 from the centre gets 0.11. The shape is a flat box, so this is half the side
        // of a square plate.
        const float radius = kRotorRadiusShare * offset.magnitude();
        scene.shapes.push_back(box((*r)->transform().position() + body.up() * top, body.rotation(),
                                   {radius, kRotorHalfThickness, radius}, LabOverlay::kRotorColor));
    }
}

void addRouteAndLook(const lab::flight::droneMovementController& controller, SceneShapes& scene) {
    scene.shapes.push_back(sphere(controller.routePosition, kPointRadius, LabOverlay::kRoutePointColor));
    scene.shapes.push_back(sphere(controller.lookingAtPoint, kPointRadius, LabOverlay::kLookingPointColor));
    const Vec3 from = controller.transform().position();
    const Vec3 towards = controller.lookingAtPoint - from;
    // A looking point exactly at the drone gives no direction, so the stroke is left out.
    // Otherwise it has the fixed length kFacingLength, however near or far the point is.
    if (towards.magnitude() > 0.0f)
        scene.lines.push_back({from, from + towards.normalized() * kFacingLength, LabOverlay::kLookingPointColor});
}

// The route's curve drawn from the circuit's cached markers with the circuit's own formula;
// asking the circuit for route positions would move its cursor fields, which its tracker reads.
void addRoute(const lab::navigation::WaypointCircuit& circuit, SceneShapes& scene) {
    const int n = circuit.numPoints;
    // A curve needs two markers at least, and numPoints is checked against the cached points
    // because the indices below rely on it.
    if (n < 2 || static_cast<int>(circuit.points.size()) < n) return;
    // Wraps any index into 0..n-1. The second addition and remainder are for negative ones, since
    // % keeps the sign in C++: with n = 4, -1 becomes 3 and 5 becomes 1.
    const auto at = [&circuit, n](int k) { return circuit.points[static_cast<std::size_t>((k % n + n) % n)]; };
    // Each marker is joined to the next, and the last wraps round to the first, so the route is
    // drawn as a closed loop.
    for (int k = 0; k < n; ++k) {
        Vec3 last = at(k);
        for (int step = 1; step <= LabOverlay::kRouteStepsPerMarker; ++step) {
            // Runs from 1/12 to 1. The piece's start is the marker itself, already in last, so
            // step 0 is not needed; four markers give 48 lines.
            const float i = static_cast<float>(step) / static_cast<float>(LabOverlay::kRouteStepsPerMarker);
            // A Catmull-Rom piece runs between its two middle points, while the outer two shape
            // the bend. That is why the markers before and after the pair are passed too.
            const Vec3 next = lab::navigation::WaypointCircuit::CatmullRom(at(k - 1), at(k), at(k + 1), at(k + 2), i);
            scene.lines.push_back({last, next, LabOverlay::kRouteColor});
            last = next;
        }
    }
}

// One flat box for each run of equal known cells along a row keeps a large grid to a few
// hundred boxes.
void addGridRow(const lab::navigation::Data& grid, int x, SceneShapes& scene) {
    int z = 0;
    while (z < grid.arraySize) {
        const std::uint8_t value = grid.getValue(x, z);
        // The run grows while the value stays the same. With free, free, blocked, unobserved,
        // unobserved, free, the row yields three boxes: cells 0 to 1, cell 2 and cell 5.
        int end = z + 1;
        while (end < grid.arraySize && grid.getValue(x, end) == value)
            ++end;
        // Unobserved runs get no box, so the bare floor shows where nothing is known yet.
        if (value != lab::navigation::Data::kUnobserved) {
            // The low corner comes from the run's first cell and the high corner from its last, so
            // the box spans the whole run.
            const Vec3 low = grid.cellBounds({x, z}).first;
            const Vec3 high = grid.cellBounds({x, end - 1}).second;
            const Color color =
                value == lab::navigation::Data::kFree ? LabOverlay::kFreeCellColor : LabOverlay::kBlockedCellColor;
            // The centre lies one half thickness up, so the box reaches from height 0 to 0.04.
            scene.shapes.push_back(box({0.5f * (low.x + high.x), kCellHalfThickness, 0.5f * (low.z + high.z)},
                                       Quat::identity(),
                                       {0.5f * (high.x - low.x), kCellHalfThickness, 0.5f * (high.z - low.z)}, color));
        }
        // end is at least z + 1, so the loop always moves on.
        z = end;
    }
}

void addGraph(const lab::navigation::Graph& graph, SceneShapes& scene) {
    std::unordered_map<const lab::navigation::Node*, std::size_t> index;
    for (const lab::navigation::Node* node : graph.allNodes) {
        // Numbers the nodes in list order, as the edges below need. All must be numbered before
        // the first edge is looked up, hence the two passes.
        index.emplace(node, index.size());
        scene.shapes.push_back(
            sphere(node->center, kNodeRadius, node->active ? LabOverlay::kNodeColor : LabOverlay::kDeadNodeColor));
    }
    // Both ends of a connection list each other; it is drawn once, from its earlier end.
    for (const lab::navigation::Node* node : graph.allNodes) {
        for (const lab::navigation::Node* joined : node->joinedNodes) {
            const auto other = index.find(joined);
            // With A numbered 0 and B numbered 1, the edge is drawn from A and skipped from B. A
            // neighbour that is not in allNodes has no number and gets no line.
            if (other != index.end() && other->second > index.at(node))
                scene.lines.push_back({node->center, joined->center, LabOverlay::kEdgeColor});
        }
    }
}

}  // namespace

void LabOverlay::addTo(SceneShapes& scene) const {
    addDrones(scene);
    addHeldPoints(scene);
    addCircuits(scene);
    addGrid(scene);
    addGraphs(scene);
}

void LabOverlay::addDrones(SceneShapes& scene) const {
    for (const lab::flight::droneMovementController* controller :
         world_.findObjectsOfType<lab::flight::droneMovementController>()) {
        addRotors(*controller, scene);
        addRouteAndLook(*controller, scene);
    }
}

void LabOverlay::addHeldPoints(SceneShapes& scene) const {
    for (const lab::navigation::singlePoint* point : world_.findObjectsOfType<lab::navigation::singlePoint>())
        scene.shapes.push_back(sphere(point->referencePoint, kHeldPointRadius, kHeldPointColor));
}

void LabOverlay::addCircuits(SceneShapes& scene) const {
    for (const lab::navigation::WaypointCircuit* circuit :
         world_.findObjectsOfType<lab::navigation::WaypointCircuit>()) {
        // Bounded by the cached points too, as numPoints may exceed them. A lone marker still gets
        // its sphere, though addRoute draws no curve for it.
        for (int k = 0; k < circuit->numPoints && k < static_cast<int>(circuit->points.size()); ++k)
            scene.shapes.push_back(sphere(circuit->points[static_cast<std::size_t>(k)], kMarkerRadius, kMarkerColor));
        addRoute(*circuit, scene);
    }
}

void LabOverlay::addGrid(SceneShapes& scene) const {
    for (const lab::navigation::dataCollector* collector : world_.findObjectsOfType<lab::navigation::dataCollector>()) {
        // A collector without a grid adds nothing.
        if (!collector->data) continue;
        for (int x = 0; x < collector->data->arraySize; ++x)
            addGridRow(*collector->data, x, scene);
    }
}

void LabOverlay::addGraphs(SceneShapes& scene) const {
    for (const lab::navigation::mazeExplorer* explorer : world_.findObjectsOfType<lab::navigation::mazeExplorer>()) {
        // The graph is optional as well; an explorer without one is skipped.
        if (explorer->myGraph) addGraph(*explorer->myGraph, scene);
    }
}

}  // namespace outpost::apps
