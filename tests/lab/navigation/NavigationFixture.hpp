#pragma once
// A world holding one laboratory drone with a route tracker whose look-ahead marker is the
// flight controller's target, and optionally the route commander on it.

#include <optional>
#include <vector>

#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/IA.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/navigation/singlePoint.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation::test {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// The square circuit of side 10 on the ground, first marker at the circuit's position.
inline std::vector<Vec3> squareMarkers() {
    return {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 10.0f}};
}

inline WaypointCircuit& makeCircuit(engine::World& world, std::vector<Vec3> markers, Vec3 at = {}) {
    return *world.instantiate(scenes::circuitTemplate(std::move(markers)), at).getComponent<WaypointCircuit>();
}

// The commander's templates must be in place before it wakes, so the drone, its tracker and
// the commander are built in one scope.
inline GameObject& buildTrackedDrone(engine::World& world, Vec3 at,
                                     const std::optional<std::vector<Vec3>>& commanderCircuit) {
    const engine::World::BuildScope scope(world);
    GameObject& body = world.instantiate(scenes::droneTemplate({}), at);
    auto& tracker = body.addComponent<WaypointProgressTracker>();
    tracker.target = body.getComponent<flight::droneMovementController>()->target;
    if (commanderCircuit) {
        auto& commander = body.addComponent<IA>();
        commander.baseWaypointCircuit = scenes::circuitTemplate(*commanderCircuit);
        commander.singlePointObject = scenes::singlePointTemplate();
    }
    return body;
}

struct TrackedDrone {
    // Declared first: the drone is built in it.
    testing::TestWorld world;
    GameObject& body;
    flight::droneMovementController& controller;
    WaypointProgressTracker& tracker;
    IA* commander;

    explicit TrackedDrone(Vec3 at = {0.0f, 5.0f, 0.0f},
                          const std::optional<std::vector<Vec3>>& commanderCircuit = std::nullopt)
        : body(buildTrackedDrone(world, at, commanderCircuit)),
          controller(*body.getComponent<flight::droneMovementController>()),
          tracker(*body.getComponent<WaypointProgressTracker>()),
          commander(body.getComponent<IA>()) {}

    // The body stays where a test puts it and the controller stays off, so only the route
    // objects move.
    void freeze() {
        body.getComponent<engine::Rigidbody>()->setKinematic(true);
        controller.setEnabled(false);
    }
    [[nodiscard]] Vec3 position() const { return body.transform().position(); }
    void moveTo(Vec3 p) { body.transform().setPosition(p); }
    void frames(int n) { world.frames(n, kFrame); }
};

}  // namespace outpost::lab::navigation::test
