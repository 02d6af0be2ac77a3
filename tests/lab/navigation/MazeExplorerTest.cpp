// The maze explorer on a frozen drone or a flying one: what one ray records, the first five
// seconds of waiting, a walled box that is finished at the first plan, a maze explored to its
// end, where plans start, how the point moves on along a path and past other drones' goals, and
// how a node that cannot be settled, or a frontier out of reach, ends.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/navigation/mazeExplorer.hpp"
#include "lab/navigation/singlePoint.hpp"
#include "lab/scenes/LabMaze.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation::test {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
const Vec3 kStart{0.0f, 2.0f, 0.0f};

void addBox(engine::World& world, Vec3 centre, Vec3 size, bool trigger = false, bool body = false) {
    GameObject& box = world.createObject("box");
    box.transform().setPosition(centre);
    auto& collider = box.addComponent<engine::BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    if (body) box.addComponent<engine::Rigidbody>().setKinematic(true);
}

// A drone held still with its explorer, the grid's owner and whatever boxes a test adds.
struct FrozenExplorer {
    testing::TestWorld world;
    dataCollector& collector = scenes::buildMazeCollector(world, {300.0f, 0.0f, 0.0f});
    GameObject& drone = scenes::buildExplorerDrone(world, {}, kStart);
    mazeExplorer& explorer = *drone.getComponent<mazeExplorer>();

    FrozenExplorer() { drone.getComponent<engine::Rigidbody>()->setKinematic(true); }
    [[nodiscard]] const Data& grid() const { return *collector.data; }
    [[nodiscard]] int observedCells() const {
        int n = 0;
        for (const std::uint8_t v : grid().dataArray)
            n += v != Data::kUnobserved ? 1 : 0;
        return n;
    }
};

struct RayCase {
    const char* name;
    float wallAt;  // distance of the wall's face along +x
    bool triggerAndBodyBefore;
    int freeCells;
};

class OneRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(OneRay, MarksTheCellsUpToTheWallAndTheWallsCell) {
    FrozenExplorer f;
    const RayCase& c = GetParam();
    addBox(f.world, kStart + Vec3{c.wallAt + 1.0f, 0.0f, 0.0f}, {2.0f, 6.0f, 2.0f});
    if (c.triggerAndBodyBefore) {
        addBox(f.world, kStart + Vec3{c.wallAt / 3.0f, 0.0f, 0.0f}, {0.2f, 6.0f, 6.0f}, true);
        addBox(f.world, kStart + Vec3{c.wallAt * 2.0f / 3.0f, 0.0f, 0.0f}, {0.2f, 6.0f, 6.0f}, false, true);
    }
    f.world.frames(1, kFrame);
    ASSERT_EQ(f.observedCells(), 0);
    f.explorer.raycast({1.0f, 0.0f, 0.0f});
    const Vec3 hit = kStart + Vec3{c.wallAt, 0.0f, 0.0f};
    EXPECT_EQ(f.grid().getValue(hit - Vec3{0.01f, 0.0f, 0.0f}), Data::kBlocked);
    EXPECT_EQ(f.observedCells(), c.freeCells + 1);
    EXPECT_EQ(f.grid().getValue(kStart), c.wallAt < 0.5f ? Data::kBlocked : Data::kFree);
}

INSTANTIATE_TEST_SUITE_P(Walls, OneRay,
                         ::testing::Values(
                             // The reference cell is a unit wide, so 0.3 units on is still the drone's cell.
                             RayCase{"InTheDronesOwnCell", 0.3f, false, 0}, RayCase{"InTheNextCell", 0.8f, false, 1},
                             // Probes a unit apart mark every second cell.
                             RayCase{"FourUnitsOn", 4.2f, false, 4}, RayCase{"PastATriggerAndABody", 4.2f, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The point keeps the drone's start height: at the drone's own height it would let the drone sink.
TEST(MazeExplorer, WaitsFiveSecondsHoldingAPointAQuarterUnitInMinusXAtItsStartHeight) {
    testing::TestWorld world;
    scenes::LabMazeOptions options;
    options.maze = scenes::MazeLayout(3, 3, 10.0f, 1);
    GameObject& drone = scenes::buildLabMazeScene(world, options);
    auto& explorer = *drone.getComponent<mazeExplorer>();
    const float height = drone.transform().position().y;
    for (int frame = 1; frame < 300; ++frame) {
        world.frames(1, kFrame);
        const Vec3 at = drone.transform().position();
        ASSERT_EQ(explorer.getSinglePointPosition(), Vec3(at.x - 0.25f, height, at.z)) << "frame " << frame;
        ASSERT_FALSE(explorer.pathInitialized);
        ASSERT_EQ(explorer.actualNode, nullptr);
    }
    EXPECT_EQ(explorer.connectionCounter, 10);
    EXPECT_FALSE(explorer.usedSinglePoint->acceptCommands);
    EXPECT_FALSE(explorer.usedSinglePoint->moveBackToHomeDuringIdle);
    EXPECT_EQ(explorer.usedSinglePoint->distance, 1000.0f);
    world.frames(2, kFrame);
    EXPECT_NE(explorer.actualNode, nullptr);
}

TEST(MazeExplorer, AWalledBoxGivesOneNodeAndFinishesAtTheFirstPlan) {
    testing::TestWorld world(scenes::labWorldOptions(0, false));
    scenes::LabMazeOptions options;
    options.maze = scenes::MazeLayout(1, 1, 6.0f, 0);
    const scenes::LabMazeResult r = scenes::exploreMazeIn(world, options);
    ASSERT_TRUE(r.finished);
    EXPECT_GT(r.finishedAt, 5.0);
    EXPECT_LT(r.finishedAt, 5.0 + 2.0 * kFrame);
    EXPECT_EQ(r.nodes, 1);
    EXPECT_EQ(r.sweeps, 10);
    EXPECT_TRUE(world.logged("FINISHED: the frontier is empty after 10 sweeps, 1 nodes"));
}

TEST(MazeExplorer, ExploresASmallMazeToItsEndAndThenHoldsStill) {
    testing::TestWorld world(scenes::labWorldOptions(1, false));
    scenes::LabMazeOptions options;
    options.maze = scenes::MazeLayout(2, 2, 10.0f, 1);
    const scenes::LabMazeResult r = scenes::exploreMazeIn(world, options);
    ASSERT_TRUE(r.finished);
    EXPECT_GE(r.coverage, 0.95f);
    EXPECT_GT(r.nodes, 4);
    EXPECT_GT(r.distanceFlown, 10.0f);
    auto& explorer = *world.findObjectOfType<mazeExplorer>();
    const int sweeps = explorer.connectionCounter;
    const Vec3 held = explorer.getSinglePointPosition();
    world.frames(120, kFrame);
    EXPECT_EQ(explorer.connectionCounter, sweeps);
    EXPECT_EQ(explorer.getSinglePointPosition(), held);
}

// A frozen explorer part way along a path: heading for a node `ahead` of the drone, the path's
// last node beyond it, its single point `pointAhead` of the drone.
struct Travelling : FrozenExplorer {
    std::unique_ptr<Node> next;
    std::unique_ptr<Node> last;
    Travelling(Vec3 ahead, Vec3 pointAhead) {
        world.frames(1, kFrame);
        next = std::make_unique<Node>(kStart + ahead, engine::Template{}, engine::Material{}, *explorer.myGraph,
                                      nullptr, true);
        last = std::make_unique<Node>(kStart + Vec3{0.0f, 0.0f, 9.0f}, engine::Template{}, engine::Material{},
                                      *explorer.myGraph, nullptr, true);
        explorer.initialInterval = 0.0f;
        explorer.pathInitialized = true;
        explorer.actualDestination = next.get();
        explorer.finalDestination = last.get();
        explorer.path = {last.get()};
        explorer.setSinglePointPosition(kStart + pointAhead);
    }
};

TEST(MazeExplorer, ArrivingWithinAUnitTakesTheNextNodeWithoutMovingThePoint) {
    Travelling t({0.99f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f});
    t.explorer.pathManager();
    EXPECT_EQ(t.explorer.actualNode, t.next.get());
    EXPECT_EQ(t.explorer.actualDestination, t.last.get());
    EXPECT_TRUE(t.explorer.path.empty());
    EXPECT_EQ(t.explorer.getSinglePointPosition(), kStart + Vec3(0.5f, 0.0f, 0.0f));
}

struct LostCase {
    const char* name;
    float pointAhead;
    float moved;  // towards the node, in units of 2 * frame time
};

class LostDrone : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostDrone, APointFiveUnitsOrMoreAheadWaitsForTheDrone) {
    Travelling t({0.0f, 0.0f, -8.0f}, {0.0f, 0.0f, -GetParam().pointAhead});
    t.explorer.pathManager();
    const float moved = -GetParam().pointAhead - (t.explorer.getSinglePointPosition() - kStart).z;
    EXPECT_NEAR(moved, GetParam().moved * 2.0f * t.world.time().deltaTime, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, LostDrone,
                         ::testing::Values(LostCase{"Within", 4.9f, 1.0f}, LostCase{"AtFive", 5.0f, 0.0f},
                                           LostCase{"Beyond", 7.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A frozen explorer whose grid and graph a test lays out by hand before it plans once; the root
// stands at kStart, out of the frontier, and the sectors' edges in x lie at -0.25, 24.725 and 49.7.
struct Planning : FrozenExplorer {
    std::vector<std::unique_ptr<Node>> nodes;
    Node& root;

    Planning() : root((world.frames(1, kFrame), *explorer.myGraph->getRoot())) {
        root.deactivateNode();
        explorer.myGraph->activeNodes.remove(&root);
    }
    void setCells(Vec3 low, Vec3 high, std::uint8_t value) {
        Data& grid = *collector.data;
        const indx a = grid.v3ToIndx(low);
        const indx b = grid.v3ToIndx(high);
        for (int x = a.x; x <= b.x; ++x)
            for (int z = a.z; z <= b.z; ++z)
                grid.dataArray[static_cast<std::size_t>(x * grid.arraySize + z)] = value;
    }
    Node& add(Vec3 at, bool active) {
        Graph& graph = *explorer.myGraph;
        nodes.push_back(std::make_unique<Node>(at, engine::Template{}, engine::Material{}, graph, nullptr, true));
        Node& n = *nodes.back();
        graph.assignNodeToSector(n);
        graph.allNodes.push_back(&n);
        if (active) graph.activeNodes.push_back(&n);
        n.active = active;
        return n;
    }
    static void join(Node& a, Node& b) {
        a.reJoinWith(b);
        b.reJoinWith(a);
    }
    void planFrom(Vec3 at) {
        drone.transform().setPosition(at);
        explorer.initialInterval = 0.0f;
        explorer.pathManager();
    }
};

// The drone's sector holds the goal 8.5 units off, but a node 1.5 units off lies just past the
// sector's edge: the plan starts there and flies on to the goal, where a start in the sector
// would have been the goal itself and every plan empty.
TEST(MazeExplorer, APlanStartsAtTheNearestNodeInSightThoughItLiesPastTheSectorsEdge) {
    Planning p;
    p.setCells({-3.0f, 0.0f, -3.0f}, {30.0f, 0.0f, 3.0f}, Data::kFree);
    Node& goal = p.add({16.1f, 2.0f, 0.0f}, true);
    Node& near = p.add({26.1f, 2.0f, 0.0f}, false);
    Planning::join(goal, near);
    p.planFrom({24.6f, 2.0f, 0.0f});
    ASSERT_TRUE(p.explorer.pathInitialized);
    EXPECT_EQ(p.explorer.actualNode, &near);
    EXPECT_EQ(p.explorer.finalDestination, &goal);
    EXPECT_EQ(p.explorer.actualDestination, &near);
    EXPECT_EQ(p.explorer.path, std::list<Node*>{&goal});
}

// The drone's sector holds no node, so a plan from the root would send the point from the drone
// straight at the node past the wall; the plan starts at the node in sight, the goal itself.
TEST(MazeExplorer, APlanFromASectorWithoutNodesFliesToTheNodeInSight) {
    Planning p;
    p.setCells({45.0f, 0.0f, -3.0f}, {60.0f, 0.0f, 3.0f}, Data::kFree);
    p.setCells({44.0f, 0.0f, -3.0f}, {44.4f, 0.0f, 3.0f}, Data::kBlocked);
    Node& behind = p.add({40.0f, 2.0f, 0.0f}, false);
    Node& goal = p.add({51.5f, 2.0f, 0.0f}, true);
    Planning::join(p.root, behind);
    Planning::join(behind, goal);
    p.planFrom({49.0f, 2.0f, 0.0f});
    ASSERT_TRUE(p.explorer.pathInitialized);
    EXPECT_EQ(p.explorer.actualNode, &goal);
    EXPECT_EQ(p.explorer.actualDestination, &goal);
    EXPECT_TRUE(p.explorer.path.empty());
}

// Another drone heads for the spot by the nearest frontier node, so this one takes the other.
TEST(MazeExplorer, LeavesTheFrontierByAnotherDronesGoalToThatDrone) {
    Planning p;
    p.setCells({-15.0f, 0.0f, -3.0f}, {15.0f, 0.0f, 3.0f}, Data::kFree);
    Node& near = p.add({5.5f, 2.0f, 0.0f}, true);
    Node& far = p.add({-9.0f, 2.0f, 0.0f}, true);
    Planning::join(p.root, near);
    Planning::join(p.root, far);
    const int other = p.collector.initialize({20.0f, 2.0f, 0.0f});
    p.collector.claimGoal(other, Vec3{8.0f, 2.0f, 0.0f});
    p.planFrom(kStart);
    ASSERT_TRUE(p.explorer.pathInitialized);
    EXPECT_EQ(p.explorer.finalDestination, &far);
    EXPECT_EQ(p.collector.dronesGoals[0], far.center);
    p.collector.claimGoal(other, std::nullopt);
    p.explorer.pathInitialized = false;
    p.planFrom(kStart);
    EXPECT_EQ(p.explorer.finalDestination, &near);
}

struct PassCase {
    const char* name;
    bool wallOnTheWay;  // a blocked cell on the line from the drone to the path's next node
    bool passes;
};

class PassingANode : public ::testing::TestWithParam<PassCase> {};

// The drone is 3 units from the node it flies to, the path's last node round the corner beyond.
TEST_P(PassingANode, TheDroneTakesTheNextNodeOnceItSeesItWithRoom) {
    Planning p;
    p.setCells({-3.0f, 0.0f, -3.0f}, {8.0f, 0.0f, 9.0f}, Data::kFree);
    if (GetParam().wallOnTheWay) p.setCells({1.5f, 0.0f, 3.0f}, {1.5f, 0.0f, 3.0f}, Data::kBlocked);
    Node& corner = p.add(kStart + Vec3{3.0f, 0.0f, 0.0f}, false);
    Node& last = p.add(kStart + Vec3{3.0f, 0.0f, 6.0f}, true);
    p.explorer.pathInitialized = true;
    p.explorer.actualDestination = &corner;
    p.explorer.finalDestination = &last;
    p.explorer.path = {&last};
    p.explorer.setSinglePointPosition(kStart + Vec3{2.0f, 0.0f, 0.0f});
    p.explorer.initialInterval = 0.0f;
    p.explorer.pathManager();
    EXPECT_EQ(p.explorer.actualDestination, GetParam().passes ? &last : &corner);
    EXPECT_EQ(p.explorer.path.empty(), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Lines, PassingANode,
                         ::testing::Values(PassCase{"Clear", false, true}, PassCase{"Walled", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The goal left the frontier as the drone came near: it plans again at once, the point going on.
TEST(MazeExplorer, AGoalThatLeftTheFrontierIsReplacedAtOnceThePointGoingOn) {
    Planning p;
    p.setCells({-15.0f, 0.0f, -3.0f}, {15.0f, 0.0f, 3.0f}, Data::kFree);
    Node& settled = p.add({5.5f, 2.0f, 0.0f}, false);
    Node& other = p.add({-9.0f, 2.0f, 0.0f}, true);
    Planning::join(p.root, settled);
    Planning::join(p.root, other);
    const Vec3 point = kStart + Vec3{-2.0f, 0.0f, 0.0f};
    p.explorer.pathInitialized = true;
    p.explorer.actualDestination = &settled;
    p.explorer.finalDestination = &settled;
    p.explorer.setSinglePointPosition(point);
    p.explorer.initialInterval = 0.0f;
    p.explorer.pathManager();
    ASSERT_TRUE(p.explorer.pathInitialized);
    EXPECT_EQ(p.explorer.finalDestination, &other);
    EXPECT_LE(p.explorer.initialInterval, 0.0f);
    EXPECT_EQ(p.explorer.getSinglePointPosition(), point);
}

TEST(MazeExplorer, ADroneThatSeesNoNodeMakesNoPlanAndWaits) {
    Planning p;
    Node& goal = p.add({51.5f, 2.0f, 0.0f}, true);
    Planning::join(p.root, goal);
    p.planFrom({49.0f, 2.0f, 0.0f});
    EXPECT_FALSE(p.explorer.pathInitialized);
    EXPECT_NEAR(p.explorer.initialInterval, 0.2f - kFrame, 1e-6f);
}

// A drone held still in the open sees its surroundings only along its rays, so the spots of its
// candidates keep unobserved cells and its one node can neither grow nor settle: after a minute in
// which it sees nothing new the node is given up, and the frontier is empty.
TEST(MazeExplorer, GivesUpANodeItCannotSettleAfterAMinuteOfSeeingNothingNew) {
    FrozenExplorer f;
    f.world.frames(60 * 60, kFrame);
    EXPECT_FALSE(f.explorer.FINISHED);
    f.world.frames(10 * 60, kFrame);
    ASSERT_TRUE(f.explorer.FINISHED);
    EXPECT_EQ(f.explorer.ending, mazeExplorer::Ending::FrontierEmpty);
    EXPECT_FALSE(f.explorer.myGraph->getRoot()->isActive());
    EXPECT_TRUE(
        f.world.logged("mazeExplorer: livelock: no new cell seen and no new node reached for 60 s; gave up "
                       "node 1 at [x:500,z:500]"));
    const std::string finished = "FINISHED: the frontier is empty after " +
                                 std::to_string(f.explorer.connectionCounter) + " sweeps, 1 nodes, 1 given up";
    EXPECT_TRUE(f.world.logged(finished)) << finished;
}

// The one frontier node lies beyond the rays' reach and is joined to nothing the drone sees.
TEST(MazeExplorer, FinishesAMinuteAfterPlansFromEveryNodeInSightFailed) {
    Planning p;
    p.add({80.0f, 2.0f, 0.0f}, true);
    p.world.frames(60 * 60, kFrame);
    EXPECT_FALSE(p.explorer.FINISHED);
    p.world.frames(2 * 60, kFrame);
    ASSERT_TRUE(p.explorer.FINISHED);
    EXPECT_EQ(p.explorer.ending, mazeExplorer::Ending::NothingReachable);
    EXPECT_EQ(p.explorer.givenUp, 0);
    EXPECT_TRUE(p.world.logged("FINISHED: no frontier node can be reached from where the drone is after " +
                               std::to_string(p.explorer.connectionCounter) + " sweeps, 2 nodes"));
}

}  // namespace
}  // namespace outpost::lab::navigation::test
