// The exploration graph over a grid whose cells a test sets: node numbers, sectors, where
// candidates may stand, which nodes are joined, and the shortest-path search beside the
// recursive search it stands for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/Graph.hpp"
#include "lab/navigation/Node.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation::test {
namespace {

using engine::Vec3;

// Centre of the grid as well as the root node's position. Test nodes share its height of 2, so
// distances are distances in the plane.
const Vec3 kRoot{0.0f, 2.0f, 0.0f};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every cell within `reach` units of the root set to value.
std::shared_ptr<Data> gridWith(std::uint8_t value, float reach = 30.0f) {
    // 1000 cells over 500 units make a cell half a unit wide, with the root at cell (500, 500).
    auto data = std::make_shared<Data>(1000, 500.0f, kRoot, indx(500, 500));
    // Two cells per unit, so the default reach of 30 sets 60 cells to each side. The reach must
    // stay below 250, or the loops would run past the end of the array.
    const int cells = static_cast<int>(reach * 2.0f);
    for (int i = 500 - cells; i <= 500 + cells; ++i)
        for (int j = 500 - cells; j <= 500 + cells; ++j)
            data->dataArray[static_cast<std::size_t>(i * 1000 + j)] = value;
    return data;
}

// Blocks the one half-unit cell that holds the position. Rows follow x and columns z, as in
// gridWith, and the position must lie inside the grid, because the index is not checked.
void block(Data& data, Vec3 at) {
    data.dataArray[static_cast<std::size_t>(data.v3ToIndx(at).x * 1000 + data.v3ToIndx(at).z)] = Data::kBlocked;
}

// Members are built in the order declared and destroyed in reverse: the world must exist before
// the graph, data before it is handed to the graph, and the extra nodes, which were given a
// reference to the graph, go before it does.
struct GraphWorld {
    testing::TestWorld world;
    std::shared_ptr<Data> data;
    Graph graph;
    std::vector<std::unique_ptr<Node>> extra;

    explicit GraphWorld(std::uint8_t cells = Data::kFree, engine::Template marker = {})
        : data(gridWith(cells)), graph(kRoot, data, std::move(marker), {}, false) {}

    // Places a node by hand, with no check of crowding or free cells. extra owns it while the
    // graph's list gets a plain pointer; the returned reference stays valid when extra grows,
    // because only the unique_ptr moves. Joining it, or choosing the frontier, is left to the
    // test.
    Node& add(Vec3 at) {
        extra.push_back(std::make_unique<Node>(at, engine::Template{}, engine::Material{}, graph, nullptr, true));
        graph.assignNodeToSector(*extra.back());
        graph.allNodes.push_back(extra.back().get());
        return *extra.back();
    }
};

TEST(ExplorationGraph, NumbersNodesFromOneAcrossGraphs) {
    GraphWorld a;
    EXPECT_EQ(a.graph.getRoot()->ID, 1);
    // Same world as a, so the numbering continues over both graphs. The GraphWorld built further
    // down brings a new world and starts again at 1, though a still exists.
    const Graph second(kRoot, a.data, {}, {}, true);
    EXPECT_EQ(second.getRoot()->ID, 2);
    EXPECT_EQ(a.add({1, 2, 1}).ID, 3);
    GraphWorld fresh;
    EXPECT_EQ(fresh.graph.getRoot()->ID, 1);
}

TEST(ExplorationGraph, CoversTheGridWithTwentySectorsFromItsCorner) {
    GraphWorld g;
    // 999 steps of half a unit between the first and last cell are 499.5 units, and 499.5 / 20 =
    // 24.975. The sectors therefore end half a unit short of the grid's 500.
    EXPECT_FLOAT_EQ(g.graph.sectorWidth, 24.9750004f);
    EXPECT_EQ(g.graph.upperLeftPoint, kRoot - Vec3(250.0f, 0.0f, 250.0f));
    EXPECT_EQ(g.graph.sectors.size(), 400u);
}

// The offsets probe both ends of a sector, which leaves out its low edge and includes its high
// one: 24.975 is still in sector 0 and 24.98 in sector 1. 499.7 / 24.975 is just over 20, so it
// has no sector although it lies within 500 units.
struct SectorCase {
    const char* name;
    float offset;  // from upperLeftPoint, in x and z alike
    int sector;    // -1: none
};

class SectorLookup : public ::testing::TestWithParam<SectorCase> {};

TEST_P(SectorLookup, IsOpenAtTheLowEdgeAndAnswersNoneOutside) {
    GraphWorld g;
    const Vec3 corner = g.graph.upperLeftPoint;
    const SectorCase& c = GetParam();
    const auto s = g.graph.getSectorIndxs(corner + Vec3{c.offset, 0.0f, c.offset}, corner);
    if (c.sector < 0) {
        // NaN and 1e20 fit no integer, and converting them to one is undefined in C++, so an empty
        // answer is needed before any index is formed.
        EXPECT_FALSE(s.has_value());
    } else {
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->first, static_cast<float>(c.sector));
        EXPECT_EQ(s->second, static_cast<float>(c.sector));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SectorLookup,
    ::testing::Values(SectorCase{"JustInsideTheCorner", 0.001f, 0}, SectorCase{"OnTheCorner", 0.0f, -1},
                      SectorCase{"BeforeTheCorner", -3.0f, -1}, SectorCase{"FarBefore", -1e20f, -1},
                      SectorCase{"NaN", kNaN, -1}, SectorCase{"OnTheFirstHighEdge", 24.9750004f, 0},
                      SectorCase{"JustPastTheFirstHighEdge", 24.98f, 1}, SectorCase{"Middle", 250.0f, 10},
                      SectorCase{"LastSector", 499.0f, 19}, SectorCase{"JustInsideTheFarEdge", 499.7f, -1},
                      SectorCase{"FarBeyond", 1e20f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExplorationGraph, APositionOnASectorsLowEdgeBelongsToThePreviousSector) {
    GraphWorld g;
    const Vec3 corner = g.graph.upperLeftPoint;
    // -250 + 10 * 24.975 = -0.25, the border between sectors 9 and 10.
    const float edge = corner.x + g.graph.sectorWidth * 10.0f;
    const auto s = g.graph.getSectorIndxs({edge, 0.0f, corner.z + 1.0f}, corner);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->first, 9.0f);
}

TEST(ExplorationGraph, NearestOfNoNodesIsTheRootAndPathsOfTheSourceAreEmpty) {
    GraphWorld g;
    EXPECT_EQ(g.graph.nearestTo({50, 2, 50}, {}), g.graph.getRoot());
    Node& far = g.add({8, 2, 0});
    EXPECT_EQ(g.graph.nearestTo({50, 2, 50}, {g.graph.getRoot(), &far}), &far);
    // The search fills in the predecessors that getPathTo follows. The source has none and far is
    // joined to nothing, so both give an empty path. A caller cannot tell these two cases apart by
    // the path; only a null node gives no value at all.
    g.graph.getNearestDestination(*g.graph.getRoot());
    EXPECT_TRUE(Graph::getPathTo(g.graph.getRoot())->empty());
    EXPECT_TRUE(Graph::getPathTo(&far)->empty());  // never reached
    EXPECT_FALSE(Graph::getPathTo(nullptr).has_value());
}

// The limit is inclusive: at exactly 5 units the candidate is made, at 4.99 it is not.
struct CrowdCase {
    const char* name;
    float gap;  // from the candidate due +x of the root to the node already there
    bool made;
};

class Crowding : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(Crowding, ACandidateNeedsFiveUnitsFromEveryNeighbour) {
    GraphWorld g;
    const Vec3 candidate = kRoot + Vec3{5.5f, 0.0f, 0.0f};
    // The neighbour stands beyond the candidate, about 10.5 from the root, so it crowds only the
    // candidate's side of the ring.
    g.add(candidate + Vec3{GetParam().gap, 0.0f, 0.0f});
    const std::list<Node*> sons = g.graph.expandNode(*g.graph.getRoot());
    const bool made = std::any_of(sons.begin(), sons.end(), [&](const Node* n) { return n->center == candidate; });
    EXPECT_EQ(made, GetParam().made);
}

INSTANTIATE_TEST_SUITE_P(Gaps, Crowding,
                         ::testing::Values(CrowdCase{"Five", 5.0f, true}, CrowdCase{"FourPoint99", 4.99f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplorationGraph, GrowsThirteenDirectionsInTheOpenAndJoinsTheParent) {
    GraphWorld g;
    const std::list<Node*> sons = g.graph.expandNode(*g.graph.getRoot());
    EXPECT_FALSE(sons.empty());
    for (const Node* son : sons) {
        // Sons stand on a circle of 5.5 around the parent. Keeping 5 apart on it takes about 54
        // degrees each, so at most six of the thirteen directions can become nodes in one
        // expansion.
        EXPECT_NEAR(Vec3::distance(son->center, kRoot), 5.5f, 1e-5f);
        EXPECT_EQ(son->center.y, kRoot.y);
    }
    for (const Node* a : sons)
        for (const Node* b : sons)
            if (a != b) {
                EXPECT_GE(Vec3::distance(a->center, b->center), 5.0f);
            }
    EXPECT_EQ(g.graph.getRoot()->nrOfSons, static_cast<int>(sons.size()));
    // Nothing is left unobserved around it, so it leaves the frontier.
    EXPECT_FALSE(g.graph.getRoot()->isActive());
}

TEST(ExplorationGraph, ANodeWalledOffInEveryDirectionIsDeactivatedAndMakesNoNodes) {
    GraphWorld g;
    // A step of 0.01 radians at radius 3 is 0.03 units, much less than a cell, so the ring of
    // blocked cells has no gap.
    for (float a = 0.0f; a < 6.2831855f; a += 0.01f)
        block(*g.data, kRoot + 3.0f * Vec3{std::cos(a), 0.0f, std::sin(a)});
    EXPECT_TRUE(g.graph.expandNode(*g.graph.getRoot()).empty());
    EXPECT_FALSE(g.graph.getRoot()->isActive());
    // The first call empties the frontier, and only a call that starts with an empty frontier is
    // expected to report the end of growth, hence the second one.
    g.graph.expandGraph();
    EXPECT_TRUE(g.graph.activeNodes.empty());
    g.graph.expandGraph();
    EXPECT_TRUE(g.graph.stoppedGrowing);
}

TEST(ExplorationGraph, ANodeAmongUnobservedCellsMakesNoNodesAndStaysActive) {
    GraphWorld g(Data::kUnobserved);
    EXPECT_TRUE(g.graph.expandNode(*g.graph.getRoot()).empty());
    // Unlike a wall, unobserved cells may turn out free later, so the node has to stay in the
    // frontier to be tried again.
    EXPECT_TRUE(g.graph.getRoot()->isActive());
}

TEST(ExplorationGraph, JoinsOnlyNodesThatSeeEachOtherThroughFreeCellsWithinNine) {
    GraphWorld g;
    // 8.9 is just within the limit of 9 and 9.5 just beyond it; the twin at distance 0 is refused
    // as well, so a node cannot be joined to one on the same spot.
    Node& near = g.add(kRoot + Vec3{8.9f, 0.0f, 0.0f});
    Node& far = g.add(kRoot + Vec3{0.0f, 0.0f, 9.5f});
    Node& twin = g.add(kRoot);
    EXPECT_TRUE(g.graph.getRoot()->isConnectable(near));
    EXPECT_FALSE(g.graph.getRoot()->isConnectable(far));
    EXPECT_FALSE(g.graph.getRoot()->isConnectable(twin));
    block(*g.data, kRoot + Vec3{4.0f, 0.0f, 0.0f});
    EXPECT_FALSE(g.graph.getRoot()->isConnectable(near));
    // With the cell blocked, none of the three nodes can be joined, so the count stays at 0.
    g.graph.getRoot()->createConnections();
    EXPECT_EQ(g.graph.getRoot()->nrOfSons, 0);
}

TEST(ExplorationGraph, AStarOfMoreThanEightConnectionsDrawsTheFirstEight) {
    // The marker needs a real object with a renderer here, because the test reads the node's line,
    // which the empty template of the other tests gives no object to carry.
    GraphWorld g(Data::kFree,
                 [](engine::World& w, Vec3 p, engine::Quat q, engine::GameObject* parent) -> engine::GameObject& {
                     engine::GameObject& marker = w.createObject("node", parent);
                     marker.transform().setPositionAndRotation(p, q);
                     marker.addComponent<engine::MeshRenderer>();
                     return marker;
                 });
    Node& root = *g.graph.getRoot();
    ASSERT_TRUE(root.lr);
    std::vector<Node*> joined;
    for (int k = 0; k < 10; ++k) {
        joined.push_back(&g.add({static_cast<float>(k + 1), 2.0f, 3.0f}));
        // reJoinWith applies neither the distance nor the count limit: the last node is more than
        // 10 units away and the tenth connection is still counted. Only drawing stops at eight.
        root.reJoinWith(*joined.back());
    }
    EXPECT_EQ(root.nrOfSons, 10);
    ASSERT_EQ(root.lr->positionCount(), Node::kLineVertices);
    for (int k = 0; k < 8; ++k) {
        // Each connection takes two positions, the root and then the other end, so the line
        // returns to the root between connections.
        EXPECT_EQ(root.lr->position(2 * k), root.center);
        EXPECT_EQ(root.lr->position(2 * k + 1), joined[static_cast<std::size_t>(k)]->center);
    }
    EXPECT_FALSE(root.acceptMoreSons());
}

// The search as first written: depth first, each improvement recursing at once.
void relaxRecursively(Node& u) {
    // The caller must reset all nodes and set the source to 0 and checked, or the first neighbour
    // would relax the source itself. The recursion ends because distances are not negative, so
    // going round a loop never improves an estimation. An equal distance keeps the earlier
    // predecessor.
    for (Node* n : u.joinedNodes) {
        const float through = u.estimation + Vec3::distance(u.center, n->center);
        if (!n->hasBeenChecked || n->estimation > through) {
            n->hasBeenChecked = true;
            n->predecessor = &u;
            n->estimation = through;
            relaxRecursively(*n);
        }
    }
}

TEST(ExplorationGraph, TheSearchFindsWhatTheRecursiveSearchFound) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        GraphWorld g;
        std::mt19937 random(seed);
        // The free square reaches 30 units, so these points and the lines between them stay over
        // free cells and no connection is dropped for lack of room.
        std::uniform_real_distribution<float> at(-25.0f, 25.0f);
        std::vector<Node*> nodes{g.graph.getRoot()};
        for (int k = 0; k < 80; ++k)
            nodes.push_back(&g.add({at(random), 2.0f, at(random)}));
        for (Node* a : nodes)
            for (Node* b : nodes)
                if (a < b && Vec3::distance(a->center, b->center) < 9.0f) {
                    // Joined from both ends, so that either search can pass the connection in both
                    // directions.
                    a->reJoinWith(*b);
                    b->reJoinWith(*a);
                }
        // The last 21 of the 81 nodes form the frontier.
        g.graph.activeNodes.assign(nodes.begin() + 60, nodes.end());
        Node* found = g.graph.getNearestDestination(*nodes[3]);
        // Copied out before the second search, which writes its results into the same fields of
        // the same nodes.
        std::vector<float> estimations;
        std::vector<Node*> predecessors;
        for (const Node* n : nodes) {
            estimations.push_back(n->estimation);
            predecessors.push_back(n->predecessor);
        }
        for (Node* n : nodes)
            n->initializeForPathFinding();
        nodes[3]->estimation = 0.0f;
        nodes[3]->hasBeenChecked = true;
        relaxRecursively(*nodes[3]);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            // Exact comparison is possible because both searches add the same distances in the
            // same order, from the source outward, along the path they settle on.
            EXPECT_EQ(nodes[k]->estimation, estimations[k]) << "seed " << seed << " node " << k;
            EXPECT_EQ(nodes[k]->predecessor, predecessors[k]) << "seed " << seed << " node " << k;
        }
        Node* expected = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Node* n : g.graph.activeNodes)
            if (n->estimation < best) {
                best = n->estimation;
                expected = n;
            }
        EXPECT_EQ(found, expected) << "seed " << seed;
    }
}

struct RoomCase {
    const char* name;
    float wallOff;  // the blocked cell's distance from the connection's line
    bool reached;
};

class Room : public ::testing::TestWithParam<RoomCase> {};

// A drone flying the line needs room for its body and for the metre it may stray from the line.
TEST_P(Room, TheSearchTakesNoConnectionThatPassesABlockedCellWithinAUnit) {
    GraphWorld g;
    Node& far = g.add({8, 2, 0});
    // Joined before the cell is blocked, as when a wall is discovered later: the connection
    // remains, and the search itself has to refuse it.
    g.graph.getRoot()->reJoinWith(far);
    far.reJoinWith(*g.graph.getRoot());
    g.graph.activeNodes = {&far};
    block(*g.data, {4.0f, 2.0f, GetParam().wallOff});
    // The returned node alone proves nothing, since an unreachable frontier also yields its first
    // node, which is far. Its predecessor tells whether the connection was taken, and && makes
    // sure it is read after the search has run.
    EXPECT_EQ(g.graph.getNearestDestination(*g.graph.getRoot()) == &far && far.predecessor, GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Walls, Room,
                         ::testing::Values(RoomCase{"OnTheLine", 0.0f, false}, RoomCase{"AtNineTenths", 0.9f, false},
                                           RoomCase{"BeyondOneAndAHalf", 1.6f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplorationGraph, AnUnreachableFrontierYieldsItsFirstNodeAndAnEmptyOneNone) {
    GraphWorld g;
    Node& lonely = g.add({20, 2, 20});
    Node& other = g.add({-20, 2, 20});
    // Neither node is joined to anything, so order in the list decides, not distance. Callers have
    // to expect a destination whose path is empty, and a null one when the frontier is empty.
    g.graph.activeNodes = {&lonely, &other};
    EXPECT_EQ(g.graph.getNearestDestination(*g.graph.getRoot()), &lonely);
    EXPECT_TRUE(Graph::getPathTo(&lonely)->empty());
    g.graph.activeNodes.clear();
    EXPECT_EQ(g.graph.getNearestDestination(*g.graph.getRoot()), nullptr);
}

}  // namespace
}  // namespace outpost::lab::navigation::test
