// The maze scene: the generator's perfect mazes, the explorer reaching its targets on the
// small mazes over five seeds, the drone freed from a node it could not settle, a livelock
// ended, the drone's contacts with the walls and the floor, and the same seed giving the same
// exploration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/navigation/mazeExplorer.hpp"
#include "lab/scenes/LabMaze.hpp"
#include "lab/scenes/MazeLayout.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

// Cells reached from the entrance through carved walls.
int reachable(const MazeLayout& m) {
    std::vector<bool> seen(static_cast<std::size_t>(m.width() * m.height()), false);
    std::vector<std::pair<int, int>> open{{0, 0}};
    seen[0] = true;
    int count = 0;
    const auto visit = [&](int i, int j) {
        const auto k = static_cast<std::size_t>(i * m.height() + j);
        if (!seen[k]) {
            seen[k] = true;
            open.emplace_back(i, j);
        }
    };
    while (!open.empty()) {
        const auto [i, j] = open.back();
        open.pop_back();
        ++count;
        if (i + 1 < m.width() && m.openTowardsX(i, j)) visit(i + 1, j);
        if (i > 0 && m.openTowardsX(i - 1, j)) visit(i - 1, j);
        if (j + 1 < m.height() && m.openTowardsZ(i, j)) visit(i, j + 1);
        if (j > 0 && m.openTowardsZ(i, j - 1)) visit(i, j - 1);
    }
    return count;
}

int openings(const MazeLayout& m) {
    int n = 0;
    for (int i = 0; i < m.width(); ++i)
        for (int j = 0; j < m.height(); ++j)
            n += (m.openTowardsX(i, j) ? 1 : 0) + (m.openTowardsZ(i, j) ? 1 : 0);
    return n;
}

TEST(MazeLayout, CarvesAPerfectMazeFromItsSeed) {
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        const MazeLayout m(7, 5, 10.0f, seed);
        EXPECT_EQ(reachable(m), 35) << "seed " << seed;
        EXPECT_EQ(openings(m), 34) << "seed " << seed;
        // Four outer walls and one box for every wall left between two cells.
        const int between = 6 * 5 + 7 * 4;
        EXPECT_EQ(static_cast<int>(m.walls().size()), 4 + between - 34);
    }
    const MazeLayout a(6, 6, 10.0f, 3);
    const MazeLayout b(6, 6, 10.0f, 3);
    const MazeLayout c(6, 6, 10.0f, 4);
    int same = 0;
    int differ = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            same += a.openTowardsX(i, j) == b.openTowardsX(i, j) && a.openTowardsZ(i, j) == b.openTowardsZ(i, j);
            differ += a.openTowardsX(i, j) != c.openTowardsX(i, j) || a.openTowardsZ(i, j) != c.openTowardsZ(i, j);
        }
    EXPECT_EQ(same, 36);
    EXPECT_GT(differ, 0);
}

TEST(MazeLayout, KnowsItsCorridorsFromItsWalls) {
    const MazeLayout m(1, 1, 6.0f, 0);
    EXPECT_EQ(m.pitch(), 7.0f);
    EXPECT_EQ(m.entrance(2.0f), engine::Vec3(3.75f, 2.0f, 3.75f));
    EXPECT_TRUE(m.isFree({0.5f, 0.0f, 0.5f}, {6.5f, 0.0f, 6.5f}));
    EXPECT_FALSE(m.isFree({0.4f, 0.0f, 1.0f}, {1.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(m.isFree({6.0f, 0.0f, 1.0f}, {6.6f, 0.0f, 2.0f}));
}

TEST(MazeLayout, PlacesDronesApartAndClearOfTheWallsNearestTheEntranceFirst) {
    const MazeLayout m(3, 3, 10.0f, 1);
    const std::vector<engine::Vec3> spots = m.entrances(10, 2.0f);
    ASSERT_EQ(spots.size(), 10u);
    EXPECT_EQ(spots.front(), m.entrance(2.0f));
    const engine::Vec3 margin{MazeLayout::kDroneMargin, 0.0f, MazeLayout::kDroneMargin};
    for (std::size_t a = 0; a < spots.size(); ++a) {
        EXPECT_TRUE(m.isFree(spots[a] - margin, spots[a] + margin)) << a;
        if (a > 0) {
            EXPECT_GE(engine::Vec3::distance(spots[a], m.entrance(2.0f)),
                      engine::Vec3::distance(spots[a - 1], m.entrance(2.0f)));
        }
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_GE(engine::Vec3::distance(spots[a], spots[b]), MazeLayout::kDroneSpacing - 1e-4f) << a << " " << b;
    }
    EXPECT_EQ(MazeLayout(1, 1, 3.0f, 0).entrances(3, 2.0f).size(), 1u);
}

struct TargetCase {
    const char* name;
    int side;
    std::uint32_t seed;
};

class Targets : public ::testing::TestWithParam<TargetCase> {};

// Within a minute for each cell along the maze's side, having touched no wall.
TEST_P(Targets, TheDroneFinishesCompleteWithinAMinuteAMazeCellWithoutTouchingAWall) {
    LabMazeOptions options;
    options.maze = MazeLayout(GetParam().side, GetParam().side, 10.0f, GetParam().seed);
    options.run.seed = GetParam().seed;
    const LabMazeResult r = exploreMaze(options);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.end, MazeEnd::Finished);
    EXPECT_LE(r.finishedAt, 60.0 * GetParam().side);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.wallContacts, 0);
    EXPECT_FALSE(r.landed);
    EXPECT_TRUE(r.allFinite);
}

std::vector<TargetCase> targetCases() {
    std::vector<TargetCase> cases;
    static const char* names[2][5] = {{"Three1", "Three2", "Three3", "Three4", "Three5"},
                                      {"Four1", "Four2", "Four3", "Four4", "Four5"}};
    for (int side = 3; side <= 4; ++side)
        for (std::uint32_t seed = 1; seed <= 5; ++seed)
            cases.push_back({names[side - 3][seed - 1], side, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SmallMazes, Targets, ::testing::ValuesIn(targetCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// On this maze a drone that only retries comes to rest beside an active node whose square keeps
// unobserved cells, every plan from there is that node itself, and it never finishes.
TEST(LabMaze, TheDroneLeavesANodeItCannotSettleAndFinishes) {
    testing::TestWorld world(labWorldOptions(16, false));
    LabMazeOptions options;
    options.maze = MazeLayout(4, 4, 12.0f, 16);
    options.run.seed = 16;
    const LabMazeResult r = exploreMazeIn(world, options);
    ASSERT_TRUE(r.finished);
    EXPECT_GE(r.coverage, 0.95f);
    EXPECT_LE(r.finishedAt, 600.0);
    EXPECT_TRUE(
        world.logged("mazeExplorer: 25 empty plans in a row from node 1 at [x:500,z:500]; flying to node 2 "
                     "at [x:496,z:510]"));
}

// In corridors of 8 units the node square barely fits: the drone drifts off its one frontier node
// while it waits and flies back to it, again and again, every plan a success and none seeing
// anything new, until the progress watch gives the node up.
TEST(LabMaze, APlanCycleThatSeesNothingNewIsALivelockAndEnds) {
    testing::TestWorld world(labWorldOptions(2, false));
    LabMazeOptions options;
    options.maze = MazeLayout(2, 2, 8.0f, 2);
    options.run.seed = 2;
    const LabMazeResult r = exploreMazeIn(world, options);
    ASSERT_TRUE(r.finished);
    EXPECT_LT(r.finishedAt, 120.0);
    EXPECT_GT(r.distanceFlown, 10.0f);
    EXPECT_TRUE(world.logged(
        "mazeExplorer: livelock: no new cell seen and no new node reached for 60 s; gave up node 2 at [x:511,z:500]"));
    EXPECT_TRUE(world.logged("FINISHED: the frontier is empty after 170 sweeps, 2 nodes, 1 given up"));
}

TEST(LabMaze, CountsTheFramesTheDroneTouchesAWallAndSeesItDownOnTheFloor) {
    testing::TestWorld world(labWorldOptions(1, false));
    LabMazeOptions options;
    options.maze = MazeLayout(1, 1, 6.0f, 0);
    engine::GameObject& drone = buildLabMazeScene(world, options);
    auto& explorer = *drone.getComponent<navigation::mazeExplorer>();
    LabMazeResult r;
    r.maze = options.maze;
    world.frames(600, 1.0f / 60.0f);
    readMazeFindings(world, r);
    EXPECT_EQ(r.wallContacts, 0);
    EXPECT_FALSE(r.down);
    // The wall's face is 3 units off in +x.
    explorer.setEnabled(false);
    explorer.setSinglePointPosition(drone.transform().position() + engine::Vec3(8.0f, 0.0f, 0.0f));
    world.frames(1200, 1.0f / 60.0f);
    readMazeFindings(world, r);
    EXPECT_GT(r.wallContacts, 60);
    EXPECT_TRUE(r.landed);
    EXPECT_TRUE(r.down);
    EXPECT_EQ(r.end, MazeEnd::DroneDown);
    EXPECT_FALSE(r.finished);
}

// Two drones register with the one grid, each with a graph of its own rooted where it started,
// the second flying higher so that they pass above one another, and the map keeps both paths.
TEST(LabMaze, TwoDronesShareTheGridAndExploreTheMazeTogether) {
    testing::TestWorld world(labWorldOptions(1, false));
    LabMazeOptions options;
    options.maze = MazeLayout(3, 3, 10.0f, 1);
    options.run.seed = 1;
    options.drones = 2;
    const LabMazeResult r = exploreMazeIn(world, options);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.wallContacts, 0);
    const std::vector<navigation::mazeExplorer*> explorers = world.findObjectsOfType<navigation::mazeExplorer>();
    ASSERT_EQ(explorers.size(), 2u);
    EXPECT_EQ(explorers[0]->ticket, 0);
    EXPECT_EQ(explorers[1]->ticket, 1);
    EXPECT_EQ(explorers[0]->dC->data, explorers[1]->dC->data);
    EXPECT_NE(explorers[0]->myGraph.get(), explorers[1]->myGraph.get());
    EXPECT_EQ(explorers[0]->myGraph->getRoot()->center.y, kMazeFlightHeight);
    EXPECT_EQ(explorers[1]->myGraph->getRoot()->center.y, kMazeFlightHeight + kMazeHeightStep);
    ASSERT_EQ(r.paths.size(), 2u);
    ASSERT_EQ(r.graphs.size(), 2u);
    EXPECT_EQ(r.nodes, static_cast<int>(r.graphs[0].nodes.size() + r.graphs[1].nodes.size()));
    EXPECT_GT(r.paths[1].size(), 10u);
}

TEST(LabMaze, TheSameSeedGivesTheSameExploration) {
    LabMazeOptions options;
    options.maze = MazeLayout(2, 3, 10.0f, 7);
    options.run.seed = 7;
    options.run.seconds = 60.0;
    const LabMazeResult a = exploreMaze(options);
    const LabMazeResult b = exploreMaze(options);
    EXPECT_EQ(a.finishedAt, b.finishedAt);
    EXPECT_EQ(a.coverage, b.coverage);
    EXPECT_EQ(a.distanceFlown, b.distanceFlown);
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.connections, b.connections);
    EXPECT_EQ(a.paths, b.paths);
    EXPECT_EQ(a.grid->dataArray, b.grid->dataArray);
}

}  // namespace
}  // namespace outpost::lab::scenes
