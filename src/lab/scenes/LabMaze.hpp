#pragma once
// The laboratory's maze scene: a ground, a maze of static walls, the object tagged
// "dataCollector" that owns the occupancy grid and its map, and one or more drones created at
// rest in the entrance cells, each with a maze explorer of its own on the shared grid.
// exploreMaze runs it headless at a fixed frame time, as fast as the machine allows, until every
// explorer finishes or the time runs out.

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
    int drones = 1;  // explorers, up to the grid's ten tickets
};

// What the map of an exploration draws besides the grid.
struct MazeGraphPicture {
    std::vector<engine::Vec3> nodes;  // m (world)
    std::vector<bool> active;
    std::vector<std::pair<int, int>> connections;  // indices into nodes, each pair once
};

// How an exploration ended: the time ran out before every explorer finished, the explorers
// finished with empty frontiers or one with none of its frontier reachable from its drone, or a
// drone ended on the floor or against a wall whatever the explorers did.
enum class MazeEnd { TimeLimit, Finished, NothingReachable, DroneDown };

// The share of the maze's free cells seen from which an exploration is complete.
inline constexpr float kCompleteCoverage = 0.95f;

struct LabMazeResult {
    bool gainsLoaded = true;
    // Every explorer finished and no drone is on the floor or pinned against a wall.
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
    // Summed over the drones and their graphs.
    int nodes = 0;
    int connections = 0;
    int sweeps = 0;
    int givenUp = 0;             // frontier nodes the explorers gave up
    float distanceFlown = 0.0f;  // m
    long wallContacts = 0;       // frames after which a drone's body touched a wall, a frame per drone
    bool landed = false;         // a drone touched the floor after it had flown
    // At the end, a drone lies on the floor after it had flown, or touches a wall.
    bool down = false;
    bool allFinite = true;
    double simSecondsPerWallSecond = 0.0;  // speed-up over real time

    std::optional<MazeLayout> maze;
    std::shared_ptr<const navigation::Data> grid;
    std::vector<MazeGraphPicture> graphs;          // a drone's each
    std::vector<std::vector<engine::Vec3>> paths;  // each drone's positions, a few a second
};

// The height the first drone is created at and explores in (m). Each further drone flies this
// much higher than the one before it (m), so that drones that do not see each other pass above
// one another instead of colliding; ten of them stay below the walls' 6 units.
inline constexpr float kMazeFlightHeight = 2.0f;
inline constexpr float kMazeHeightStep = 0.4f;

MazeLayout mazeOf(const LabMazeOptions& options);

// The object tagged "dataCollector" with the grid's owner and its map, the map's corner at
// mapCorner.
navigation::dataCollector& buildMazeCollector(engine::World& world, engine::Vec3 mapCorner);
// A drone created at rest at `at`, its route tracker on its single point and a maze explorer on
// it, marking nodes in the scene.
engine::GameObject& buildExplorerDrone(engine::World& world, const DroneConfig& config, engine::Vec3 at);

// Builds the scene in world and returns the first drone's body, the one at the entrance, which the
// run's trace and watchers follow; the others are made after it, nearest the entrance first.
// Fewer drones than asked for are made where the entrance cells have no room for more
// (MazeLayout::entrances).
engine::GameObject& buildLabMazeScene(engine::World& world, const LabMazeOptions& options);

// Of the grid cells that lie in a corridor of the maze, the share observed. A cell whose edge a
// wall's face lies on may be marked blocked, as rounding puts the face's hits in it, yet it has
// been seen.
float mazeCoverage(const navigation::Data& grid, const MazeLayout& maze);

// What the exploration in world has found so far, read into result (whose maze is set): whether
// it finished and how it ended, the drones' contacts, sweeps, the grid's cells and coverage and the
// graphs.
void readMazeFindings(engine::World& world, LabMazeResult& result);

LabMazeResult exploreMaze(const LabMazeOptions& options);
// The same in a world made with labWorldOptions, whose log a caller may read afterwards.
LabMazeResult exploreMazeIn(engine::World& world, const LabMazeOptions& options);

}  // namespace outpost::lab::scenes
