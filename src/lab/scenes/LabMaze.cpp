/*
 * Builds a walled maze with one or more exploring drones, runs them, and turns what they found
 * into a result. The drones' findings meet in one data collector, whose grid is later compared
 * with the true layout to give the coverage. During a run, callbacks share one result: the build
 * fills in starting positions, each frame extends the paths, and the final reading adds graphs,
 * contacts and the ending. Explorers, last positions and paths are matched by index, so their
 * order must not change during a run.
 */
#include "lab/scenes/LabMaze.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Check.hpp"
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
    // Captures the bare pointer, not a copy of the text, so name must outlive the template; the
    // callers here pass string literals.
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
    // The box is 1 m thick and centred at -0.5, which puts its upper face at height 0. For a maze
    // 50 m wide it is 90 m wide around x = 25, reaching from -20 to 70.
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
    // Both containers are children of the collector's object, so they move with the map corner.
    world.createObject("wallspinscontainer", &owner);
    world.createObject("dronepinscontainer", &owner);
    auto& collector = owner.addComponent<navigation::dataCollector>();
    auto& drawer = owner.addComponent<navigation::dataDrawer>();
    drawer.wallObject = pinTemplate("wallPin");
    drawer.dronePin = pinTemplate("dronePin");
    // The collector reaches its drawer through this reference, so the drawer has to be added
    // first.
    collector.dW = engine::makeRef(drawer);
    return collector;
}

GameObject& buildExplorerDrone(World& world, const DroneConfig& config, Vec3 at) {
    World::BuildScope scope(world);
    GameObject& drone = world.instantiate(droneTemplate(config), at);
    auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
    // The explorer's routes reach the controller through this shared marker, which the tracker
    // moves.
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
    // Outer walls are centred on the maze's edge, so half their thickness lies outside it.
    // Widening the range by that half on both sides takes in the cells of their outer faces; both
    // end indices are visited.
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
    // Maps each node to its place in the picture's lists, because the picture refers to nodes by
    // number and must not depend on the graph's pointers.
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
            // Between nodes 2 and 5 the pair is kept while visiting 2 and dropped while visiting
            // 5. A neighbour that is not in allNodes has no number and is left out.
            if (b != index.end() && b->second > a) picture.connections.emplace_back(a, b->second);
        }
    }
    return picture;
}

// After a frame, a drone at now: the distance flown since last, and a position on its path each
// kPathSpacing.
void keepPath(LabMazeResult& found, std::vector<Vec3>& path, Vec3& last, Vec3 now) {
    // Distance grows with every frame's movement, however small, while the path is thinned. At 0.1
    // m a frame in a straight line, a position is kept on the third frame, 0.3 m from the last one
    // kept. The path must already hold its starting position, since back() is read here.
    found.distanceFlown += Vec3::distance(last, now);
    last = now;
    if (Vec3::distance(path.back(), now) >= kPathSpacing) path.push_back(now);
}

// A drone down ends the run's story whatever the explorers did; then one still exploring; then
// one that found no frontier node within reach.
MazeEnd endOf(const std::vector<mazeExplorer*>& explorers, bool down) {
    // The order decides between endings that hold at once: a drone that is down outweighs a
    // finished exploration, and one unfinished explorer outweighs another that is stranded.
    if (down) return MazeEnd::DroneDown;
    const auto unfinished = [](const mazeExplorer* e) { return !e->FINISHED; };
    if (std::any_of(explorers.begin(), explorers.end(), unfinished)) return MazeEnd::TimeLimit;
    const auto stranded = [](const mazeExplorer* e) { return e->ending == mazeExplorer::Ending::NothingReachable; };
    return std::any_of(explorers.begin(), explorers.end(), stranded) ? MazeEnd::NothingReachable : MazeEnd::Finished;
}

// A drone's contacts and flight added to result.
void addDrone(LabMazeResult& result, const mazeExplorer& explorer) {
    const auto& recorder = *explorer.getComponent<navigation::FlightRecorder>();
    // Adds to the totals without clearing them, so the caller resets the result before the first
    // drone.
    result.wallContacts += recorder.wallContactFrames;
    result.landed = result.landed || recorder.landed;
    // Having landed at some time is not enough to be down: the drone must also be on the ground
    // when this is read. Being against a wall counts by itself.
    result.down = result.down || (recorder.landed && recorder.onGround()) || recorder.againstWall();
    result.sweeps += explorer.connectionCounter;
    result.givenUp += explorer.givenUp;
    result.allFinite = result.allFinite && recorder.allFinite;
    // An explorer that has no graph yet still contributes its contacts and sweeps above, but adds
    // no picture, so graphs can be shorter than the list of drones.
    if (!explorer.myGraph) return;
    result.graphs.push_back(pictureOf(*explorer.myGraph));
    result.nodes += static_cast<int>(result.graphs.back().nodes.size());
    result.connections += static_cast<int>(result.graphs.back().connections.size());
}

void countCells(LabMazeResult& result, const Data& grid, const MazeLayout& maze) {
    // Counts what the drones recorded, walls included, whereas mazeCoverage judges cells by the
    // true layout.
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
    // The map starts beyond the maze's far x side, so its pins do not stand among the walls.
    buildMazeCollector(world, {maze.extent().x + kMapGap, 0.0f, 0.0f});
    GameObject* first = nullptr;
    float height = kMazeFlightHeight;
    // At least one entrance is requested, even for a drone count of zero or less. The height rises
    // after each drone is placed, so the first flies at kMazeFlightHeight and each further one a
    // step above the one before.
    for (const Vec3 at : maze.entrances(std::max(options.drones, 1), 0.0f)) {
        GameObject& drone = buildExplorerDrone(world, options.run.drone, {at.x, height, at.z});
        height += kMazeHeightStep;
        readGainsIfGiven(drone, options.run.gains);
        auto& recorder = drone.addComponent<navigation::FlightRecorder>();
        // Nothing is left out at the start: recording counts from the first moment of the flight.
        recorder.settle = 0.0;
        recorder.ground = ground.ref();
        if (!first) first = &drone;
    }
    OUTPOST_CHECK(first, "a maze without room for a drone at its entrance");
    return *first;
}

float mazeCoverage(const Data& grid, const MazeLayout& maze) {
    long free = 0;
    long seen = 0;
    forEachMazeCell(grid, maze, [&](std::uint8_t value, const std::pair<Vec3, Vec3>& bounds) {
        // The layout, not the grid, decides which cells count as free. A cell that any wall
        // touches is left out, and a free cell counts as seen even if the drones recorded it as
        // blocked. With 180 of 200 free cells observed the coverage is 0.9.
        if (!maze.isFree(bounds.first, bounds.second)) return;
        ++free;
        if (value != Data::kUnobserved) ++seen;
    });
    return free > 0 ? static_cast<float>(static_cast<double>(seen) / static_cast<double>(free)) : 0.0f;
}

LabMazeResult exploreMaze(const LabMazeOptions& options) {
    World world(labWorldOptions(options.run.seed, options.run.echoLog));
    return exploreMazeIn(world, options);
}

LabMazeResult exploreMazeIn(World& world, const LabMazeOptions& options) {
    LabMazeResult found;
    // The layout must be stored before the run, because the final reading dereferences it to count
    // cells.
    found.maze = mazeOf(options);
    std::vector<mazeExplorer*> explorers;
    std::vector<Vec3> last;
    LabRunKind<LabMazeResult> exploration{
        .build = [&](World& w) -> GameObject& {
            GameObject& first = buildLabMazeScene(w, options);
            explorers = w.findObjectsOfType<mazeExplorer>();
            for (const mazeExplorer* e : explorers) {
                // Each drone's path begins with its starting position, which keepPath relies on
                // and from which the first frame's distance is measured.
                last.push_back(e->transform().position());
                found.paths.push_back({last.back()});
            }
            return first;
        },
        .figures =
            [&](World& w, const GameObject&) {
                // Closes each path at the drone's last position, which the spacing rule may have
                // skipped. When that position was already kept, it appears twice.
                for (std::size_t k = 0; k < explorers.size(); ++k)
                    found.paths[k].push_back(last[k]);
                readMazeFindings(w, found);
                // Moves the result out, grids and paths included, so figures can be called only
                // once in a run.
                return std::move(found);
            },
        .over =
            [&] {
                // The run goes on until the last explorer has finished; those that finish earlier
                // still have their paths followed.
                return std::all_of(explorers.begin(), explorers.end(),
                                   [](const mazeExplorer* e) { return e->FINISHED; });
            },
        .afterFrame =
            [&](const GameObject&) {
                for (std::size_t k = 0; k < explorers.size(); ++k)
                    keepPath(found, found.paths[k], last[k], explorers[k]->transform().position());
            },
    };
    return runLabIn(world, options.run, exploration);
}

void readMazeFindings(World& world, LabMazeResult& result) {
    const std::vector<mazeExplorer*> explorers = world.findObjectsOfType<mazeExplorer>();
    // Starting from zero lets the same result be read again later without counting a drone twice.
    // The distance and the paths are left alone, since they are gathered frame by frame elsewhere.
    result.wallContacts = 0;
    result.landed = false;
    result.down = false;
    result.sweeps = 0;
    result.givenUp = 0;
    result.nodes = 0;
    result.connections = 0;
    result.graphs.clear();
    result.allFinite = std::isfinite(result.distanceFlown);
    for (const mazeExplorer* explorer : explorers)
        addDrone(result, *explorer);
    result.end = endOf(explorers, result.down);
    // Running out of reachable nodes also counts as finished, because the explorers stopped by
    // themselves; a time limit or a drone down does not.
    result.finished = result.end == MazeEnd::Finished || result.end == MazeEnd::NothingReachable;
    if (result.finished) result.finishedAt = world.time().time;
    // The first explorer's collector stands for all of them, as the scene builds just one. If
    // there is no grid, the cell counts and coverage keep their previous values.
    if (explorers.empty() || !explorers.front()->dC || !explorers.front()->dC->data) return;
    result.grid = explorers.front()->dC->data;
    result.freeCells = 0;
    result.blockedCells = 0;
    result.unobservedCells = 0;
    countCells(result, *result.grid, *result.maze);
    // Measured against the whole maze, so a run can be finished without being complete when some
    // free cells were never observed.
    result.coverage = mazeCoverage(*result.grid, *result.maze);
    result.complete = result.coverage >= kCompleteCoverage;
}

}  // namespace outpost::lab::scenes
