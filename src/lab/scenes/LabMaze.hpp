#pragma once
// The laboratory's maze scene: a ground, a maze of static walls, the object tagged
// "dataCollector" that owns the occupancy grid and its map, and one drone created at rest in
// the entrance cell with a maze explorer on it. exploreMaze runs it headless at a fixed frame
// time, as fast as the machine allows, until the explorer finishes or the time runs out.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "lab/scenes/DroneConfig.hpp"
#include "lab/scenes/LabRun.hpp"
#include "lab/scenes/MazeLayout.hpp"

namespace outpost::lab::navigation {
class Data;
class dataCollector;
}  // namespace outpost::lab::navigation

namespace outpost::lab::scenes {

struct LabMazeOptions {
    LabRunOptions run{.seconds = 600.0};
    // The default maze when left out.
    std::optional<MazeLayout> maze;
};

// What the map of an exploration draws besides the grid.
struct MazeGraphPicture {
    std::vector<engine::Vec3> nodes;  // m (world)
    std::vector<bool> active;
    std::vector<std::pair<int, int>> connections;  // indices into nodes, each pair once
};

// How an exploration ended: the time ran out first, the explorer finished with an empty
// frontier or with none of it reachable from the drone, or the drone ended on the floor or
// against a wall whatever the explorer did.
enum class MazeEnd { TimeLimit, Finished, NothingReachable, DroneDown };

// The share of the maze's free cells seen from which an exploration is complete.
inline constexpr float kCompleteCoverage = 0.95f;

struct LabMazeResult {
    bool gainsLoaded = true;
    // The explorer finished and the drone is neither on the floor nor pinned against a wall.
    bool finished = false;
    double finishedAt = -1.0;  // simulated s; negative when unfinished
    MazeEnd end = MazeEnd::TimeLimit;
    // Of the maze's free cells, the share the grid holds as observed, 0..1.
    float coverage = 0.0f;
    bool complete = false;  // coverage of kCompleteCoverage or more
    // Cells of the grid over the maze's square, outer walls included.
    long freeCells = 0;
    long blockedCells = 0;
    long unobservedCells = 0;
    int nodes = 0;               // graph nodes
    int connections = 0;         // graph connections
    int sweeps = 0;              // ray sweeps
    int givenUp = 0;             // frontier nodes the explorer gave up
    float distanceFlown = 0.0f;  // m
    long wallContacts = 0;       // frames after which the drone's body touched a wall
    bool landed = false;         // the drone touched the floor after it had flown
    // At the end, the drone lies on the floor after it had flown, or touches a wall.
    bool down = false;
    bool allFinite = true;
    double simSecondsPerWallSecond = 0.0;  // speed-up over real time

    std::optional<MazeLayout> maze;
    std::shared_ptr<const navigation::Data> grid;
    MazeGraphPicture graph;
    std::vector<engine::Vec3> path;  // the drone's positions, a few a second
};

// The height the drone is created at and explores in.
inline constexpr float kMazeFlightHeight = 2.0f;

MazeLayout mazeOf(const LabMazeOptions& options);

// The object tagged "dataCollector" with the grid's owner and its map, the map's corner at
// mapCorner.
navigation::dataCollector& buildMazeCollector(engine::World& world, engine::Vec3 mapCorner);
// A drone created at rest at `at`, its route tracker on its single point and a maze explorer on
// it, marking nodes in the scene.
engine::GameObject& buildExplorerDrone(engine::World& world, const DroneConfig& config, engine::Vec3 at);

// Builds the scene in world and returns the drone's body.
engine::GameObject& buildLabMazeScene(engine::World& world, const LabMazeOptions& options);

// Of the grid cells that lie in a corridor of the maze, the share observed. A cell whose edge a
// wall's face lies on may be marked blocked, as rounding puts the face's hits in it, yet it has
// been seen.
float mazeCoverage(const navigation::Data& grid, const MazeLayout& maze);

// What the exploration has found so far, read into result (whose maze is set): whether it
// finished, its sweeps, the grid's cells and coverage and the graph.
void readMazeFindings(engine::World& world, const engine::GameObject& drone, LabMazeResult& result);

LabMazeResult exploreMaze(const LabMazeOptions& options);
// The same in a world made with labWorldOptions, whose log a caller may read afterwards.
LabMazeResult exploreMazeIn(engine::World& world, const LabMazeOptions& options);

}  // namespace outpost::lab::scenes
