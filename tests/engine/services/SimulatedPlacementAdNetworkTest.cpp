// The simulated second network: a watched placement finishes, an early close skips, no
// fill or a bad call fails, always on a later frame on the world's thread.

#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "ServiceTestSupport.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/SimulatedPlacementAdNetwork.hpp"
#include "support/CaseNames.hpp"

namespace outpost::engine {
namespace {

using namespace std::chrono_literals;
using testing::pumpFor;
using testing::pumpUntil;

// Shows placements on a simulated ad network and checks which ShowResult comes back, when, and on
// which thread. A test builds a World and a network on it, calls show, and then runs frames, since
// the answer is delivered while the world runs. The settings here have no load delay and a video
// of 0.01 s, shorter than one 0.02 s frame, so a viewing takes few frames. A network must be
// initialized before show can succeed.
SimulatedAdSettings quick() {
    SimulatedAdSettings settings;
    settings.loadDelaySeconds = 0.0f;
    settings.videoSeconds = 0.01f;
    return settings;
}

// An empty result means that the listener has not run.
struct Outcome {
    std::optional<ShowResult> result;
    std::thread::id thread;
};

// Gives up after 6000 frames (120 s of frame time at 0.02 s each) and then returns an empty
// result. An empty optional equals no ShowResult, so comparing it directly with an expected value
// still fails the test.
Outcome showOnce(World& world, PlacementAdNetwork& network, const char* placement = "rewardedVideo") {
    Outcome outcome;
    network.show(placement, [&](ShowResult r) {
        outcome.result = r;
        outcome.thread = std::this_thread::get_id();
    });
    EXPECT_FALSE(outcome.result) << "answered before a frame";
    pumpUntil(world, [&] { return outcome.result.has_value(); });
    return outcome;
}

TEST(ShowResultName, NamesEachResult) {
    EXPECT_EQ(showResultName(ShowResult::Finished), "Finished");
    EXPECT_EQ(showResultName(ShowResult::Skipped), "Skipped");
    EXPECT_EQ(showResultName(ShowResult::Failed), "Failed");
}

struct Case {
    const char* name;
    float fillRate;
    ViewerBehaviour viewer;
    ShowResult expected;
};

class PlacementNetwork : public ::testing::TestWithParam<Case> {};

TEST_P(PlacementNetwork, ReportsHowTheViewingEndedOnTheWorldsThread) {
    World world;
    SimulatedAdSettings settings = quick();
    settings.fillRate = GetParam().fillRate;
    settings.viewer = GetParam().viewer;
    // Zero lies below the 0.01 s video, so the CloseEarly viewer leaves before the end.
    settings.closeAfterSeconds = 0.0f;
    SimulatedPlacementAdNetwork network(world, settings);
    network.initialize("game", false);
    Outcome outcome = showOnce(world, network);
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(*outcome.result, GetParam().expected);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
}

// The noFill row keeps the WatchToEnd viewer of the first row, so the fill rate alone turns
// Finished into Failed.
INSTANTIATE_TEST_SUITE_P(Viewings, PlacementNetwork,
                         ::testing::Values(Case{"watched", 1.0f, ViewerBehaviour::WatchToEnd, ShowResult::Finished},
                                           Case{"clickedThrough", 1.0f, ViewerBehaviour::ClickThrough,
                                                ShowResult::Finished},
                                           Case{"closedEarly", 1.0f, ViewerBehaviour::CloseEarly, ShowResult::Skipped},
                                           Case{"noFill", 0.0f, ViewerBehaviour::WatchToEnd, ShowResult::Failed}),
                         outpost::testing::caseName);

// One network goes through all three calls, so the last one also shows that earlier failures do
// not stick.
TEST(PlacementNetworkMisuse, FailsWhenNotInitializedOrForAnUnnamedPlacement) {
    World world;
    SimulatedPlacementAdNetwork network(world, quick());
    EXPECT_EQ(showOnce(world, network).result, ShowResult::Failed);
    network.initialize("game", true);
    EXPECT_TRUE(network.testMode());
    EXPECT_EQ(showOnce(world, network, "").result, ShowResult::Failed);
    EXPECT_EQ(showOnce(world, network).result, ShowResult::Finished);
}

TEST(PlacementNetworkMisuse, AResultQueuedForADestroyedNetworkIsDropped) {
    World world;
    auto network = std::make_unique<SimulatedPlacementAdNetwork>(world, quick());
    network->initialize("game", false);
    bool called = false;
    network->show("rewardedVideo", [&](ShowResult) { called = true; });
    // The network goes before any frame has run, while its answer is still pending.
    network.reset();
    // 30 ms divided by 20 rounds down to one frame of 0.02 s.
    pumpFor(world, 30ms);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace outpost::engine
