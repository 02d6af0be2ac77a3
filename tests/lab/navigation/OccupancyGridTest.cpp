// The occupancy grid: cell arithmetic, values that only move one way, the neighbourhood test,
// the drones' tickets and the map, and every access beyond the grid's edge.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/media/LineRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/navigation/dataDrawer.hpp"
#include "lab/navigation/indx.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation::test {
namespace {

using engine::Vec3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Non-zero on each axis, so a conversion that left the reference out would give other cells and
// positions.
const Vec3 kZero{12.0f, 3.0f, -7.0f};

// A cell is half a unit wide and kZero lies in cell (500, 500); valid indices run from 0 to 999 on
// both axes.
Data grid() { return Data(1000, 500.0f, kZero, indx(500, 500)); }

struct CellCase {
    const char* name;
    Vec3 offset;
    int x;
    int z;
};

class CellArithmetic : public ::testing::TestWithParam<CellCase> {};

// The offset is divided by the cell size and truncated before the reference cell is added: -0.49 /
// 0.5 = -0.98 becomes 0, so the cell is 500. The reference cell therefore takes in offsets on both
// sides of zero and is twice as wide as the others. The conversion does not clamp: an offset of
// 250 gives 1000, one past the last index, and callers have to check the range.
TEST_P(CellArithmetic, TruncatesTowardZeroFromTheReferenceCell) {
    const Data g = grid();
    const indx cell = g.v3ToIndx(kZero + GetParam().offset);
    EXPECT_EQ(cell.x, GetParam().x);
    EXPECT_EQ(cell.z, GetParam().z);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CellArithmetic,
                         ::testing::Values(CellCase{"Reference", {0, 0, 0}, 500, 500},
                                           CellCase{"Plus0_49", {0.49f, 0, 0.49f}, 500, 500},
                                           CellCase{"Minus0_49", {-0.49f, 0, -0.49f}, 500, 500},
                                           CellCase{"Plus0_5", {0.5f, 0, 0.5f}, 501, 501},
                                           CellCase{"Minus0_5", {-0.5f, 0, -0.5f}, 499, 499},
                                           CellCase{"HeightPlaysNoPart", {0, 100.0f, 0}, 500, 500},
                                           CellCase{"LastCell", {249.9f, 0, 249.9f}, 999, 999},
                                           CellCase{"FirstCell", {-249.9f, 0, -249.9f}, 1, 1},
                                           CellCase{"CornerCell", {-250.0f, 0, -250.0f}, 0, 0},
                                           CellCase{"PastTheFarEdge", {250.0f, 0, 250.0f}, 1000, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OccupancyGrid, ConvertsBetweenCellsAndPositions) {
    const Data g = grid();
    EXPECT_EQ(g.indxToV3(indx(500, 500)), kZero);
    // Two cells up and three down at half a unit each give +1.0 and -1.5; the height is that of
    // the reference.
    EXPECT_EQ(g.indxToV3(indx(502, 497)), kZero + Vec3(1.0f, 0.0f, -1.5f));
    EXPECT_EQ(indx(3, -4).ToString(), "[x:3,z:-4]");
    // Building an index from a vector truncates too, so -4.9 becomes -4 and not -5, and y is
    // dropped.
    EXPECT_TRUE(indx::Equals(indx(Vec3{3.9f, 8.0f, -4.9f}), indx(3, -4)));
    EXPECT_EQ(indx(3, -4).add(indx(1, 1)).ToString(), "[x:4,z:-3]");
    EXPECT_EQ(indx(3, -4).subtract(indx(1, 1)).ToString(), "[x:2,z:-5]");
    EXPECT_EQ(indx(3, -4).multiply(2).ToString(), "[x:6,z:-8]");
    // The float forms return a vector, which keeps the fraction an index would lose: 3 * 0.5 stays
    // 1.5.
    EXPECT_EQ(indx(3, -4).multiplyFloat(0.5f), Vec3(1.5f, 0.0f, -2.0f));
    EXPECT_EQ(indx(4, -8).divideFloat(4.0f), Vec3(1.0f, 0.0f, -2.0f));
    EXPECT_EQ(indx(3, -4).ToVector3(), Vec3(3.0f, 0.0f, -4.0f));
}

// setValue answers whether the cell changed, so writing the same value twice gives true and then
// false. A cell may go from unobserved to free to blocked, and blocked is final.
TEST(OccupancyGrid, StartsUnobservedAndBlockedCellsNeverChange) {
    Data g = grid();
    const Vec3 p = kZero + Vec3{2.0f, 0.0f, 2.0f};
    EXPECT_EQ(g.getValue(p), Data::kUnobserved);
    EXPECT_TRUE(g.setValue(p, Data::kFree));
    EXPECT_FALSE(g.setValue(p, Data::kFree));
    EXPECT_TRUE(g.setValue(p, Data::kBlocked));
    EXPECT_FALSE(g.setValue(p, Data::kBlocked));
    for (const std::uint8_t v : {Data::kFree, Data::kUnobserved}) {
        EXPECT_FALSE(g.setValue(p, v));
        EXPECT_EQ(g.getValue(p), Data::kBlocked);
    }
    // Of the six writes only the change to blocked is listed; the change to free leaves no entry.
    ASSERT_EQ(g.dirtyValues.size(), 1u);
    EXPECT_EQ(g.dirtyValues.front().ToString(), g.v3ToIndx(p).ToString());
}

// The two places are offsets in cells, not in units, from the centre cell.
struct SquareCase {
    const char* name;
    int radius;
    Vec3 blockedAt;  // offset of a blocked cell from the centre, or none when far away
    Vec3 unobservedAt;
    std::uint8_t expected;
};

class FreeSquare : public ::testing::TestWithParam<SquareCase> {};

// An observed-free 21 x 21 square around the reference cell, with at most one blocked and
// one unobserved cell put back.
TEST_P(FreeSquare, AnswersTheWorstCellOfTheSquare) {
    Data g = grid();
    // The array holds one run of 1000 z values for each x, so a cell's place is x * 1000 + z.
    // Writing it directly goes round setValue, which would not let a value move backwards.
    for (int i = 490; i <= 510; ++i)
        for (int j = 490; j <= 510; ++j)
            g.dataArray[static_cast<std::size_t>(i * 1000 + j)] = Data::kFree;
    const SquareCase& c = GetParam();
    // Radius 10 around 501 spans cells 496 to 506, inside the freed 490 to 510, so the unobserved
    // rest of the grid cannot affect the answer.
    const indx centre(501, 501);
    const Vec3 at = g.indxToV3(centre);
    const auto put = [&](Vec3 cells, std::uint8_t v) {
        // The 99 of kNone falls here, and nothing is put back for that case.
        if (cells.x > 90.0f) return;
        g.dataArray[static_cast<std::size_t>((501 + static_cast<int>(cells.x)) * 1000 + 501 +
                                             static_cast<int>(cells.z))] = v;
    };
    put(c.blockedAt, Data::kBlocked);
    put(c.unobservedAt, Data::kUnobserved);
    EXPECT_EQ(g.areAllFree(at, c.radius), c.expected);
}

const Vec3 kNone{99, 0, 99};

// The reach each way is half the radius in whole cells: 10 gives 5, an 11 x 11 square; 5 gives 2,
// a 5 x 5 square; 1 gives 0, the cell alone. The cases put a cell just inside and just outside
// that reach.
INSTANTIATE_TEST_SUITE_P(
    Squares, FreeSquare,
    ::testing::Values(SquareCase{"AllFree", 10, kNone, kNone, Data::kFree},
                      SquareCase{"Radius10ReachesFiveCells", 10, kNone, {5, 0, -5}, Data::kUnobserved},
                      SquareCase{"Radius10StopsAtFive", 10, kNone, {6, 0, 0}, Data::kFree},
                      SquareCase{"BlockedBeatsUnobserved", 10, {-5, 0, 5}, {1, 0, 1}, Data::kBlocked},
                      SquareCase{"Radius1IsTheCellItself", 1, kNone, {1, 0, 0}, Data::kFree},
                      SquareCase{"Radius1SeesItsOwnCell", 1, kNone, {0, 0, 0}, Data::kUnobserved},
                      SquareCase{"Radius5IsFiveByFive", 5, {2, 0, 2}, kNone, Data::kBlocked},
                      SquareCase{"Radius5StopsAtTwo", 5, {3, 0, 0}, kNone, Data::kFree}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutsideCase {
    const char* name;
    Vec3 at;
};

class OutsideTheGrid : public ::testing::TestWithParam<OutsideCase> {};

// A place beyond the grid counts as an obstacle. A refused write leaves no dirty entry either,
// even when the value is blocked, so whatever reads that list meets only cells of the grid.
TEST_P(OutsideTheGrid, ReadsAsBlockedAndTakesNoWrite) {
    Data g = grid();
    const Vec3 at = GetParam().at;
    EXPECT_EQ(g.getValue(at), Data::kBlocked);
    EXPECT_FALSE(g.setValue(at, Data::kFree));
    EXPECT_FALSE(g.setValue(at, Data::kBlocked));
    EXPECT_TRUE(g.dirtyValues.empty());
    EXPECT_EQ(g.areAllFree(at, 10), Data::kBlocked);
}

INSTANTIATE_TEST_SUITE_P(Positions, OutsideTheGrid,
                         ::testing::Values(OutsideCase{"PastPlusX", kZero + Vec3{250.0f, 0, 0}},
                                           OutsideCase{"PastMinusZ", kZero + Vec3{0, 0, -250.6f}},
                                           OutsideCase{"FarAway", {1e30f, 0, 1e30f}},
                                           OutsideCase{"NaN", {kNaN, 0, kNaN}},
                                           OutsideCase{"Infinite", {std::numeric_limits<float>::infinity(), 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OccupancyGrid, ASquareReachingPastTheEdgeReadsAsBlocked) {
    Data g = grid();
    for (int j = 0; j < 1000; ++j)
        g.dataArray[static_cast<std::size_t>(999 * 1000 + j)] = Data::kFree;
    EXPECT_EQ(g.areAllFree(g.indxToV3(indx(999, 500)), 1), Data::kFree);
    // Radius 10 would need cells up to 1004. The missing ones count as blocked, which outranks the
    // unobserved cells also in the square.
    EXPECT_EQ(g.areAllFree(g.indxToV3(indx(999, 500)), 10), Data::kBlocked);
    EXPECT_EQ(g.areAllFree(g.indxToV3(indx(0, 0)), 10), Data::kBlocked);
}

// A collector with its drawer on the object tagged "dataCollector".
struct Collector {
    // The world comes first because the members below are created in it.
    testing::TestWorld world;
    engine::GameObject& owner = world.createObject("dataCollector");
    dataCollector& collector = owner.addComponent<dataCollector>();
    dataDrawer& drawer = owner.addComponent<dataDrawer>();
    // The collector reaches its drawer through this reference; the first registration shares the
    // grid with it.
    Collector() { collector.dW = engine::makeRef(drawer); }
};

TEST(DataCollector, HandsOutTicketsOnOneGridCentredOnTheFirstDrone) {
    Collector c;
    EXPECT_EQ(c.collector.initialize(kZero), 0);
    EXPECT_EQ(c.collector.initialize(kZero + Vec3{3.0f, 0.0f, 0.0f}), 1);
    ASSERT_TRUE(c.collector.initialized);
    // The first drone's position becomes the grid's reference; the second drone does not move it.
    EXPECT_EQ(c.collector.data->zeroPoint, kZero);
    EXPECT_EQ(c.drawer.data, c.collector.data);
    // 3 units are 6 cells, so 500 + 6.
    EXPECT_EQ(c.collector.dronesPositions[1].ToString(), "[x:506,z:500]");
    c.collector.updatePosition(0, kZero + Vec3{-1.0f, 0.0f, 1.0f});
    EXPECT_EQ(c.collector.dronesPositions[0].ToString(), "[x:498,z:502]");
    // 0.4 / 0.5 truncates to 0, the same cell, while 0.5 is exactly one cell on.
    EXPECT_TRUE(c.collector.sameIndx(kZero, kZero + Vec3{0.4f, 0.0f, -0.4f}));
    EXPECT_FALSE(c.collector.sameIndx(kZero, kZero + Vec3{0.5f, 0.0f, 0.0f}));
}

TEST(DataCollector, RefusesAnEleventhDroneAndIgnoresBadTickets) {
    Collector c;
    for (int k = 0; k < 10; ++k)
        ASSERT_EQ(c.collector.initialize(kZero), k);
    EXPECT_EQ(c.collector.initialize(kZero), dataCollector::kNoTicket);
    // A refusal does not advance the counter.
    EXPECT_EQ(c.collector.ticket, 10);
    EXPECT_TRUE(c.world.logged("dataCollector: refused an eleventh drone; the grid keeps the places of 10"));
    const std::string before = c.collector.dronesPositions[9].ToString();
    // Valid tickets are 0 to 9; these are one below, one past the last and one further.
    for (const int bad : {-1, 10, 11})
        c.collector.updatePosition(bad, kZero + Vec3{9.0f, 0.0f, 9.0f});
    EXPECT_EQ(c.collector.dronesPositions[9].ToString(), before);
}

TEST(DataCollector, RefusesADroneAtAPositionThatIsNotFinite) {
    Collector c;
    EXPECT_EQ(c.collector.initialize({kNaN, 0.0f, 0.0f}), dataCollector::kNoTicket);
    EXPECT_FALSE(c.collector.initialized);
    // The refused drone created no grid, so data sent now has nowhere to go and must be dropped
    // without failing.
    c.collector.addDataToTheMatrix(kZero, Data::kBlocked);
    c.world.frames(120);
    EXPECT_EQ(c.drawer.nrOfBricks, 0);
}

TEST(DataDrawer, DrawsNothingBeforeAnyDroneRegisters) {
    Collector c;
    c.world.frames(120);
    EXPECT_EQ(c.drawer.nrOfBricks, 0);
    ASSERT_TRUE(c.drawer.lr);
    EXPECT_EQ(c.drawer.lr->positionCount(), 5);
}

TEST(DataDrawer, PinsTenNewlyBlockedCellsAStepAfterAboutOneSecond) {
    Collector c;
    int pins = 0;
    // Stands in for the wall template and counts its calls, so the drawer's own count can be
    // compared with the objects really made.
    c.drawer.wallObject = [&pins](engine::World& w, Vec3 p, engine::Quat q,
                                  engine::GameObject* parent) -> engine::GameObject& {
        ++pins;
        engine::GameObject& pin = w.createObject("wallPin", parent);
        pin.transform().setPositionAndRotation(p, q);
        return pin;
    };
    c.collector.initialize(kZero);
    // Places one unit apart are two cells apart, so the 25 writes block 25 different cells and
    // give 25 dirty entries.
    for (int k = 0; k < 25; ++k)
        c.collector.addDataToTheMatrix(kZero + Vec3{static_cast<float>(k), 0.0f, 0.0f}, 1);
    // Nothing is pinned in the first 59 frames. The next two bring one batch of ten, and the two
    // after that bring ten more and the last five.
    c.world.frames(59);
    EXPECT_EQ(c.drawer.nrOfBricks, 0);
    c.world.frames(2);
    EXPECT_EQ(c.drawer.nrOfBricks, 10);
    c.world.frames(2);
    EXPECT_EQ(c.drawer.nrOfBricks, 25);
    EXPECT_EQ(pins, 25);
    // A pinned cell leaves the list, so it is not pinned again.
    EXPECT_TRUE(c.collector.data->dirtyValues.empty());
}

}  // namespace
}  // namespace outpost::lab::navigation::test
