// The route tracker's frame work on a circuit beside the drone's whole step. The tracker runs
// once a frame and adapts its look-ahead every 0.1 s of frames, so one frame's cost is measured
// over many frames at 60 frames a second with the adaptation among them, as it comes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"

namespace {

using namespace outpost;
using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// One physics step a frame, as the flight benchmarks step a drone.
constexpr float kStep = 0.02f;
// A drone flying its circuit well.
constexpr float kSpeed = 5.0f;

// The default circuit for 8 markers, else a circle of the given markers 2 m apart.
std::vector<Vec3> circuitMarkers(int count) {
    if (count == 8) return lab::scenes::defaultCircuitMarkers();
    std::vector<Vec3> markers;
    const float radius = 2.0f * static_cast<float>(count) / (2.0f * 3.14159265f);
    for (int k = 0; k < count; ++k) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(k) / static_cast<float>(count);
        markers.push_back({radius * std::cos(a), 6.0f, radius * std::sin(a)});
    }
    return markers;
}

void addGround(engine::World& world) {
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>().size = {1000.0f, 1.0f, 1000.0f};
}

// A drone at the circuit's first marker with a tracker following the circuit.
struct CircuitFlight {
    explicit CircuitFlight(int markers)
        : current(world),
          circuit(*world.instantiate(lab::scenes::circuitTemplate(circuitMarkers(markers)))
                       .getComponent<lab::navigation::WaypointCircuit>()),
          drone(world.instantiate(lab::scenes::droneTemplate({}), circuit.GetRoutePosition(0.0f))),
          tracker(drone.addComponent<lab::navigation::WaypointProgressTracker>()) {
        addGround(world);
        tracker.target = drone.getComponent<lab::flight::droneMovementController>()->target;
        tracker.setWaypoint(circuit);
    }
    engine::World world;
    engine::World::Current current;
    lab::navigation::WaypointCircuit& circuit;
    GameObject& drone;
    lab::navigation::WaypointProgressTracker& tracker;
};

// The tracker's update alone, on a drone carried along the route at flying speed; the carrying
// (one transform write) is counted with it. With adapt 0 the look-ahead countdown is held off,
// leaving the work every frame does.
void trackerUpdate(benchmark::State& state) {
    CircuitFlight flight(static_cast<int>(state.range(0)));
    const bool adapting = state.range(1) != 0;
    flight.world.runFrame(kFrame);
    std::vector<Vec3> path;
    for (float d = 0.0f; d < flight.circuit.Length; d += kSpeed * kFrame)
        path.push_back(flight.circuit.GetRoutePosition(d));
    flight.world.time().deltaTime = kFrame;
    std::size_t k = 0;
    for (auto _ : state) {
        flight.drone.transform().setPosition(path[k]);
        k = k + 1 == path.size() ? 0 : k + 1;
        if (!adapting) flight.tracker.actualTimer = 1.0f;
        flight.tracker.update();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(trackerUpdate)->ArgNames({"markers", "adapt"})->ArgsProduct({{8, 200}, {1, 0}});

// One route query, the tracker's unit of work, at distances a flying drone asks for.
void routePosition(benchmark::State& state) {
    CircuitFlight flight(static_cast<int>(state.range(0)));
    float d = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flight.circuit.GetRoutePosition(d));
        d += kSpeed * kFrame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(routePosition)->Arg(8)->Arg(200);

// The frames a flying drone costs, following a circuit through its tracker.
void droneStepFollowingCircuit(benchmark::State& state) {
    CircuitFlight flight(static_cast<int>(state.range(0)));
    flight.world.runFor(2.0, kStep);
    for (auto _ : state) {
        flight.world.runFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["offRoute"] = Vec3::distance(flight.drone.transform().position(), flight.tracker.getRoutePosition());
}
BENCHMARK(droneStepFollowingCircuit)->Arg(8)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same drone with no tracker, its controller told once to hold where it starts.
void droneStepWithoutTracker(benchmark::State& state) {
    engine::World world;
    addGround(world);
    const Vec3 at{0.0f, 6.0f, 0.0f};
    GameObject& drone = world.instantiate(lab::scenes::droneTemplate({}), at);
    auto& controller = *drone.getComponent<lab::flight::droneMovementController>();
    controller.setRoutePos(at);
    controller.setLookingPoint(at + Vec3{1000.0f, 0.0f, 0.0f});
    controller.followTarget(true);
    world.runFor(2.0, kStep);
    for (auto _ : state) {
        world.runFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(droneStepWithoutTracker)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
