#include "lab/scenes/LabMaze.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "engine/media/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/navigation/dataDrawer.hpp"
#include "lab/navigation/mazeExplorer.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;
using navigation::Data;
using navigation::indx;
using navigation::mazeExplorer;

namespace {

// Ground beyond the maze's outer wall on every side.
constexpr float kGroundMargin = 20.0f;
// The map of the grid lies beside the maze, outside its walls.
constexpr float kMapGap = 20.0f;
// The drone's path keeps a position each time it has moved this far.
constexpr float kPathSpacing = 0.25f;

engine::Template pinTemplate(const char* name) {
    return [name](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& pin = world.createObject(name, parent);
        pin.transform().setPositionAndRotation(position, rotation);
        pin.transform().setLocalScale(Vec3{0.2f, 0.2f, 0.2f});
        pin.addComponent<engine::MeshRenderer>();
        return pin;
    };
}

GameObject& buildGroundAndWalls(World& world, const MazeLayout& maze) {
    const Vec3 far = maze.extent();
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({far.x / 2.0f, -0.5f, far.z / 2.0f});
    ground.addComponent<engine::BoxCollider>().size = {far.x + 2.0f * kGroundMargin, 1.0f,
                                                       far.z + 2.0f * kGroundMargin};
    GameObject& walls = world.createObject("maze");
    for (const MazeLayout::Wall& w : maze.walls()) {
        GameObject& wall = world.createObject("wall", &walls);
        wall.transform().setPosition(w.centre);
        wall.addComponent<engine::BoxCollider>().size = w.size;
    }
    return ground;
}

}  // namespace

navigation::dataCollector& buildMazeCollector(World& world, Vec3 mapCorner) {
    World::BuildScope scope(world);
    GameObject& owner = world.createObject("dataCollector");
    owner.tag = "dataCollector";
    owner.transform().setPosition(mapCorner);
    world.createObject("wallspinscontainer", &owner);
    world.createObject("dronepinscontainer", &owner);
    auto& collector = owner.addComponent<navigation::dataCollector>();
    auto& drawer = owner.addComponent<navigation::dataDrawer>();
    drawer.wallObject = pinTemplate("wallPin");
    drawer.dronePin = pinTemplate("dronePin");
    collector.dW = engine::makeRef(drawer);
    return collector;
}

GameObject& buildExplorerDrone(World& world, const DroneConfig& config, Vec3 at) {
    World::BuildScope scope(world);
    GameObject& drone = world.instantiate(droneTemplate(config), at);
    auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
    tracker.target = drone.getComponent<flight::droneMovementController>()->target;
    auto& explorer = drone.addComponent<mazeExplorer>();
    explorer.baseWaypointCircuit = circuitTemplate({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    explorer.singlePointObject = singlePointTemplate();
    explorer.NodeObject = pinTemplate("node");
    explorer.deadNodeMaterial = {
        .name = "deadNode", .shader = "Standard", .color = {0.4f, 0.4f, 0.4f, 1.0f}, .mainTexture = {}};
    return drone;
}

namespace {

template <class Visit>
void forEachMazeCell(const Data& grid, const MazeLayout& maze, Visit visit) {
    const float half = MazeLayout::kWallThickness / 2.0f;
    const Vec3 far = maze.extent();
    const indx low = grid.v3ToIndx({-half, 0.0f, -half});
    const indx high = grid.v3ToIndx({far.x + half, 0.0f, far.z + half});
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.z; z <= high.z; ++z)
            visit(grid.getValue(x, z), grid.cellBounds({x, z}));
    }
}

MazeGraphPicture pictureOf(const navigation::Graph& graph) {
    MazeGraphPicture picture;
    std::unordered_map<const navigation::Node*, int> index;
    for (const navigation::Node* n : graph.allNodes) {
        index.emplace(n, static_cast<int>(picture.nodes.size()));
        picture.nodes.push_back(n->center);
        picture.active.push_back(n->active);
    }
    // Both ends of a connection list each other; the pair is kept once, from its lower end.
    for (const navigation::Node* n : graph.allNodes) {
        const int a = index.at(n);
        for (const navigation::Node* joined : n->joinedNodes) {
            const auto b = index.find(joined);
            if (b != index.end() && b->second > a) picture.connections.emplace_back(a, b->second);
        }
    }
    return picture;
}

// After a frame, at now: the distance flown since last, and a position on the path each kPathSpacing.
void keepPath(LabMazeResult& found, Vec3& last, Vec3 now) {
    found.distanceFlown += Vec3::distance(last, now);
    last = now;
    if (Vec3::distance(found.path.back(), now) >= kPathSpacing) found.path.push_back(now);
}

MazeEnd endOf(const mazeExplorer& explorer, bool down) {
    if (down) return MazeEnd::DroneDown;
    if (!explorer.FINISHED) return MazeEnd::TimeLimit;
    return explorer.ending == mazeExplorer::Ending::NothingReachable ? MazeEnd::NothingReachable : MazeEnd::Finished;
}

void countCells(LabMazeResult& result, const Data& grid, const MazeLayout& maze) {
    forEachMazeCell(grid, maze, [&result](std::uint8_t value, const auto&) {
        if (value == Data::kFree) ++result.freeCells;
        if (value == Data::kBlocked) ++result.blockedCells;
        if (value == Data::kUnobserved) ++result.unobservedCells;
    });
}

}  // namespace

MazeLayout mazeOf(const LabMazeOptions& options) { return options.maze ? *options.maze : MazeLayout::defaultMaze(); }

GameObject& buildLabMazeScene(World& world, const LabMazeOptions& options) {
    World::BuildScope scope(world);
    const MazeLayout maze = mazeOf(options);
    GameObject& ground = buildGroundAndWalls(world, maze);
    buildMazeCollector(world, {maze.extent().x + kMapGap, 0.0f, 0.0f});
    GameObject& drone = buildExplorerDrone(world, options.run.drone, maze.entrance(kMazeFlightHeight));
    readGainsIfGiven(drone, options.run.gains);
    auto& recorder = drone.addComponent<navigation::FlightRecorder>();
    recorder.settle = 0.0;
    recorder.ground = ground.ref();
    return drone;
}

float mazeCoverage(const Data& grid, const MazeLayout& maze) {
    long free = 0;
    long seen = 0;
    forEachMazeCell(grid, maze, [&](std::uint8_t value, const std::pair<Vec3, Vec3>& bounds) {
        if (!maze.isFree(bounds.first, bounds.second)) return;
        ++free;
        if (value != Data::kUnobserved) ++seen;
    });
    return free > 0 ? static_cast<float>(static_cast<double>(seen) / static_cast<double>(free)) : 0.0f;
}

LabMazeResult exploreMaze(const LabMazeOptions& options) {
    World world(labWorldOptions(options.run.seed, options.run.gains, options.run.echoLog));
    return exploreMazeIn(world, options);
}

LabMazeResult exploreMazeIn(World& world, const LabMazeOptions& options) {
    LabMazeResult found;
    found.maze = mazeOf(options);
    const mazeExplorer* explorer = nullptr;
    Vec3 last;
    LabRunKind<LabMazeResult> exploration{
        .build = [&](World& w) -> GameObject& {
            GameObject& drone = buildLabMazeScene(w, options);
            explorer = drone.getComponent<mazeExplorer>();
            last = drone.transform().position();
            found.path.push_back(last);
            return drone;
        },
        .figures =
            [&](World& w, const GameObject& drone) {
                found.path.push_back(last);
                readMazeFindings(w, drone, found);
                return std::move(found);
            },
        .over = [&] { return explorer->FINISHED; },
        .afterFrame = [&](const GameObject& drone) { keepPath(found, last, drone.transform().position()); },
    };
    return runLabIn(world, options.run, exploration);
}

void readMazeFindings(World& world, const GameObject& drone, LabMazeResult& result) {
    const auto& explorer = *drone.getComponent<mazeExplorer>();
    const auto& recorder = *drone.getComponent<navigation::FlightRecorder>();
    result.wallContacts = recorder.wallContactFrames;
    result.landed = recorder.landed;
    result.down = (recorder.landed && recorder.onGround()) || recorder.againstWall();
    result.finished = explorer.FINISHED && !result.down;
    if (result.finished) result.finishedAt = world.time().time;
    result.end = endOf(explorer, result.down);
    result.sweeps = explorer.connectionCounter;
    result.givenUp = explorer.givenUp;
    result.allFinite = recorder.allFinite && std::isfinite(result.distanceFlown);
    if (!explorer.dC || !explorer.dC->data || !explorer.myGraph) return;
    result.grid = explorer.dC->data;
    countCells(result, *result.grid, *result.maze);
    result.coverage = mazeCoverage(*result.grid, *result.maze);
    result.complete = result.coverage >= kCompleteCoverage;
    result.graph = pictureOf(*explorer.myGraph);
    result.nodes = static_cast<int>(result.graph.nodes.size());
    result.connections = static_cast<int>(result.graph.connections.size());
}

}  // namespace outpost::lab::scenes
