/*
 * Builds the route objects as templates, functions that create their objects at a given pose when
 * called, and attaches a single point to an existing drone. The circuit and single point templates
 * both make their visible markers through the marker template. holdSinglePoint instantiates a
 * single point, aims it, and only then hands it to the drone's tracker.
 */
#include "lab/scenes/RouteTemplates.hpp"

#include <cmath>
#include <utility>

#include "engine/media/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/navigation/singlePoint.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;

std::vector<Vec3> defaultCircuitMarkers() {
    return {{0.0f, 6.0f, 0.0f},   {20.0f, 6.0f, -2.0f}, {40.0f, 6.0f, 0.0f}, {42.0f, 6.0f, 10.0f},
            {40.0f, 6.0f, 20.0f}, {20.0f, 6.0f, 22.0f}, {0.0f, 6.0f, 20.0f}, {-2.0f, 6.0f, 10.0f}};
}

engine::Template markerTemplate() {
    return [](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& marker = world.createObject("Waypoint", parent);
        marker.transform().setPositionAndRotation(position, rotation);
        marker.transform().setLocalScale(Vec3{0.2f, 0.2f, 0.2f});
        marker.addComponent<engine::MeshRenderer>();
        return marker;
    };
}

engine::Template circuitTemplate(std::vector<Vec3> markers) {
    // The markers are moved into the closure, so the template can be instantiated repeatedly, long
    // after the caller's list is gone.
    return
        [markers = std::move(markers)](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
            World::BuildScope scope(world);
            GameObject& circuit = world.createObject("WaypointCircuit", parent);
            circuit.transform().setPositionAndRotation(position, rotation);
            const engine::Template marker = markerTemplate();
            for (std::size_t k = 0; k < markers.size(); ++k) {
                // Offsets turn with the circuit before its position is added, so a rotated circuit
                // keeps its shape.
                GameObject& m = marker(world, position + rotation * markers[k], rotation, &circuit);
                m.name = "Waypoint " + navigation::WaypointCircuit::toStringOfXdigits(static_cast<int>(k));
            }
            auto& route = circuit.addComponent<navigation::WaypointCircuit>();
            route.waypointCircuitSinglePoint = marker;
            // The next free number: eight markers are named 000 to 007, so an appended one
            // continues at 8.
            route.actualChildrenIndx = static_cast<int>(markers.size());
            return circuit;
        };
}

engine::Template singlePointTemplate() {
    return [](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        World::BuildScope scope(world);
        GameObject& object = world.createObject("singlePoint", parent);
        object.transform().setPositionAndRotation(position, rotation);
        auto& point = object.addComponent<navigation::singlePoint>();
        // Made under the point's own parent, not under the point, which keeps it in place when the
        // point turns.
        GameObject& view = markerTemplate()(world, position, rotation, parent);
        view.name = "viewPoint";
        point.viewPoint = view.ref();
        return object;
    };
}

navigation::singlePoint& holdSinglePoint(World& world, GameObject& drone, Vec3 point, Vec3 lookingPoint) {
    World::BuildScope scope(world);
    auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
    // The tracker steers the same target the controller follows. A drone without a controller
    // leaves the tracker's target as it was.
    if (auto* controller = drone.getComponent<flight::droneMovementController>()) tracker.target = controller->target;
    auto& held = *world.instantiate(singlePointTemplate(), point).getComponent<navigation::singlePoint>();
    const float dx = lookingPoint.x - point.x;
    const float dz = lookingPoint.z - point.z;
    // Radians in the x-z plane, from +x towards +z. From (0, 2, 0) towards (3, 2, 4) the angle is
    // about 0.927 and the distance 5; a looking point straight above or below gives 0 for both.
    held.angle = std::atan2(dz, dx);
    held.distance = std::hypot(dx, dz);
    tracker.setWaypoint(held);
    return held;
}

}  // namespace outpost::lab::scenes
