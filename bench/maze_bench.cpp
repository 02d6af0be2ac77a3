// The maze explorer's costs: one sweep's rays with their grid writes beside the same rays cast
// bare against the same walls, in one run so the two compare; one plan over a graph of 200
// nodes; and a whole exploration of a 4 x 4 maze as simulated seconds per wall second.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/Graph.hpp"
#include "lab/navigation/mazeExplorer.hpp"
#include "lab/scenes/LabMaze.hpp"

namespace {

using namespace outpost;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// The sweep's 315 directions, accumulated as the explorer accumulates them.
std::vector<Vec3> sweepDirections() {
    std::vector<Vec3> directions;
    for (float angle = 0.0f; angle < 6.2831855f; angle += 0.02f)
        directions.push_back({std::cos(angle), 0.0f, std::sin(angle)});
    return directions;
}

// The default maze a second in, its drone near its entrance; no frame runs while the rays are
// cast, so every sweep starts from the same place.
struct DefaultMaze {
    DefaultMaze() : current(world), drone(lab::scenes::buildLabMazeScene(world, {})) { world.runFor(1.0, kFrame); }
    engine::World world;
    engine::World::Current current;
    engine::GameObject& drone;
    lab::navigation::mazeExplorer& explorer = *drone.getComponent<lab::navigation::mazeExplorer>();
    std::vector<Vec3> directions = sweepDirections();
};

void sweepRays(benchmark::State& state) {
    DefaultMaze maze;
    for (auto _ : state) {
        for (const Vec3& d : maze.directions)
            maze.explorer.raycast(d);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(maze.directions.size()));
}
BENCHMARK(sweepRays)->Unit(benchmark::kMicrosecond);

void bareCasts(benchmark::State& state) {
    DefaultMaze maze;
    const Vec3 o = maze.drone.transform().position();
    const engine::Physics& physics = maze.world.physics();
    for (auto _ : state) {
        for (const Vec3& d : maze.directions)
            benchmark::DoNotOptimize(physics.raycast(o, d, 50.0f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(maze.directions.size()));
}
BENCHMARK(bareCasts)->Unit(benchmark::kMicrosecond);

// An occupancy grid observed free over a square of 100 units round its reference point.
std::shared_ptr<lab::navigation::Data> openSquare() {
    auto data = std::make_shared<lab::navigation::Data>(1000, 500.0f, Vec3{}, lab::navigation::indx(500, 500));
    for (int i = 400; i <= 600; ++i)
        for (int j = 400; j <= 600; ++j)
            data->dataArray[static_cast<std::size_t>(i * 1000 + j)] = 0;
    return data;
}

// A graph grown over the open square until it holds 200 nodes, joined as the explorer joins
// them, with a frontier spread over it.
struct OpenGraph {
    static constexpr std::size_t kNodes = 200;
    static constexpr int kMostSteps = 100;

    OpenGraph() : current(world), data(openSquare()), graph(Vec3{}, data, {}, {}, true) {
        for (int step = 0; step < kMostSteps && graph.allNodes.size() < kNodes; ++step)
            graph.expandGraph();
        graph.recreateConnections();
        graph.activeNodes.clear();
        for (std::size_t k = graph.allNodes.size() / 2; k < graph.allNodes.size(); k += 10)
            graph.activeNodes.push_back(graph.allNodes[k]);
    }
    engine::World world;
    engine::World::Current current;
    std::shared_ptr<lab::navigation::Data> data;
    lab::navigation::Graph graph;
};

void plan(benchmark::State& state) {
    OpenGraph g;
    for (auto _ : state) {
        lab::navigation::Node* goal = g.graph.getNearestDestination(*g.graph.getRoot());
        benchmark::DoNotOptimize(lab::navigation::Graph::getPathTo(goal));
    }
    state.counters["nodes"] = static_cast<double>(g.graph.allNodes.size());
}
BENCHMARK(plan)->Unit(benchmark::kMicrosecond);

void exploration4x4(benchmark::State& state) {
    double simulated = 0.0;
    for (auto _ : state) {
        lab::scenes::LabMazeOptions options;
        options.maze = lab::scenes::MazeLayout(4, 4, 10.0f, 1);
        options.run.seed = 1;
        const lab::scenes::LabMazeResult r = lab::scenes::exploreMaze(options);
        simulated += r.finishedAt;
    }
    state.counters["simSecondsPerWallSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(exploration4x4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
