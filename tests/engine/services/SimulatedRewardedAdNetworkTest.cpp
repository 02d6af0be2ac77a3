// The simulated first network: no fill never loads, a watched video rewards before it
// closes, an early close earns nothing, and every event arrives on the world's thread.

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ServiceTestSupport.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"

namespace outpost::engine {
namespace {

using namespace std::chrono_literals;
using testing::Heard;
using testing::pumpFor;
using testing::pumpUntil;
using Events = std::vector<std::string>;

// Drives a simulated rewarded-video network through loading, showing and closing, and compares the
// exact order of its events. The fixture's listeners turn each event into a line of text in one
// shared record, and the helpers run world frames until the expected line turns up. A test calls
// make first, then loads, then shows. Because the record is shared, it has to be cleared before
// waiting for a new event, or an old line ends the wait at once.
SimulatedAdSettings quick() {
    SimulatedAdSettings settings;
    settings.loadDelaySeconds = 0.0f;
    settings.videoSeconds = 0.01f;
    settings.rewardAmount = 1000.0;
    settings.rewardType = "cash";
    settings.seed = 7;
    return settings;
}

// The network is declared last and so destroyed first, while the world it runs on and the record
// its listeners write to still exist.
class RewardedNetwork : public ::testing::Test {
protected:
    // Can be called again within a test: the new network replaces the old one and starts afresh
    // from the seed in its settings, while the world and the record carry on.
    void make(SimulatedAdSettings settings) {
        network = std::make_unique<SimulatedRewardedAdNetwork>(world, std::move(settings));
        network->initialize("app");
        network->setEvents({
            .loaded = [this] { heard("loaded"); },
            .failedToLoad = [this](const std::string& message) { heard("failedToLoad: " + message); },
            .opened = [this] { heard("opened"); },
            .started = [this] { heard("started"); },
            .rewarded =
                [this](double amount, const std::string& type) {
                    // The cast drops the decimals: 1000.0 becomes "1000", where std::to_string on
                    // the double would give "1000.000000".
                    heard("rewarded: " + std::to_string(static_cast<int>(amount)) + " " + type);
                },
            .closed = [this] { heard("closed"); },
            .leftApplication = [this] { heard("leftApplication"); },
        });
    }
    // Any event ends the wait, so a failed load returns false promptly instead of using up the
    // whole timeout. The record must be empty on entry.
    bool loadAndWait() {
        network->load({}, "unit");
        pumpUntil(world, [this] { return !heard.events.empty(); });
        return heard.has("loaded");
    }
    // Clears the record first, so the returned list holds only events from this showing. If no
    // close arrives, the wait times out and the list is returned as it stands, which then fails
    // the caller's comparison.
    Events showAndWait() {
        heard = {};
        network->show();
        pumpUntil(world, [this] { return heard.has("closed"); });
        return heard.events;
    }

    World world;
    Heard heard;
    std::unique_ptr<SimulatedRewardedAdNetwork> network;
};

TEST_F(RewardedNetwork, NoFillNeverLoads) {
    SimulatedAdSettings settings = quick();
    settings.fillRate = 0.0f;
    make(settings);
    // Repeated because a single refusal could also come from a rate that is merely low.
    for (int i = 0; i < 20; ++i) {
        heard = {};
        network->load({}, "unit");
        ASSERT_TRUE(pumpUntil(world, [this] { return !heard.events.empty(); }));
        EXPECT_EQ(heard.events, Events{"failedToLoad: No fill"});
        EXPECT_FALSE(network->isLoaded());
    }
}

TEST_F(RewardedNetwork, AWatchedVideoRewardsThenClosesOnTheWorldsThread) {
    make(quick());
    ASSERT_TRUE(loadAndWait());
    EXPECT_EQ(heard.events, Events{"loaded"});
    EXPECT_TRUE(network->isLoaded());

    EXPECT_EQ(showAndWait(), (Events{"opened", "started", "rewarded: 1000 cash", "closed"}));
    EXPECT_TRUE(heard.allOn(std::this_thread::get_id()));
    EXPECT_FALSE(network->isLoaded());
}

TEST_F(RewardedNetwork, AnEarlyCloseClosesWithoutAReward) {
    SimulatedAdSettings settings = quick();
    // One frame of 0.02 s passes the close time of 0.01 s but is far from the end of the video,
    // which would take 1500 frames.
    settings.videoSeconds = 30.0f;
    settings.viewer = ViewerBehaviour::CloseEarly;
    settings.closeAfterSeconds = 0.01f;
    make(settings);
    ASSERT_TRUE(loadAndWait());
    EXPECT_EQ(showAndWait(), (Events{"opened", "started", "closed"}));
}

TEST_F(RewardedNetwork, AClickThroughLeavesTheGameAfterTheRewardAndBeforeTheClose) {
    SimulatedAdSettings settings = quick();
    settings.viewer = ViewerBehaviour::ClickThrough;
    make(settings);
    ASSERT_TRUE(loadAndWait());
    EXPECT_EQ(showAndWait(), (Events{"opened", "started", "rewarded: 1000 cash", "leftApplication", "closed"}));
}

TEST_F(RewardedNetwork, TheNextVideoCanBeRequestedFromTheCloseListener) {
    make(quick());
    ASSERT_TRUE(loadAndWait());
    // The video is shown before the listeners are swapped, but its events arrive on later frames
    // and so reach the new ones.
    network->show();
    RewardedAdEvents events;
    events.loaded = [this] { heard("loaded"); };
    // Loads from inside the close event, so the network must already accept a new request while it
    // is still delivering that event.
    events.closed = [this] { network->load({}, "unit"); };
    network->setEvents(events);
    // Removes the "loaded" of the first video, which would otherwise satisfy the wait below
    // without a frame being run.
    heard = {};
    ASSERT_TRUE(pumpUntil(world, [this] { return heard.has("loaded"); }));
    EXPECT_TRUE(network->isLoaded());
}

TEST_F(RewardedNetwork, ABadLoadFailsWithAReason) {
    make(quick());
    network->load({}, "");
    ASSERT_TRUE(pumpUntil(world, [this] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, Events{"failedToLoad: Invalid request: no ad unit id"});

    heard = {};
    // Built by hand because make would initialize it. Its listener records the bare message,
    // without the "failedToLoad: " prefix.
    SimulatedRewardedAdNetwork uninitialized(world, quick());
    uninitialized.setEvents({.failedToLoad = [this](const std::string& message) { heard(message); }});
    uninitialized.load({}, "unit");
    ASSERT_TRUE(pumpUntil(world, [this] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, Events{"The network is not initialized"});
}

TEST_F(RewardedNetwork, ALoadOnItsWayAnswersOnce) {
    make(quick());
    network->load({}, "unit");
    network->load({}, "unit");
    ASSERT_TRUE(pumpUntil(world, [this] { return heard.has("loaded"); }));
    // Runs one more frame after the first answer, to give a second one the chance to show up.
    pumpFor(world, 30ms);
    EXPECT_EQ(heard.events, Events{"loaded"});
}

TEST_F(RewardedNetwork, ShowingWithNothingLoadedDoesNothingButWarn) {
    make(quick());
    network->show();
    pumpFor(world, 30ms);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(world.log().contains("rewarded ad network: show() with no video loaded does nothing"));
}

TEST_F(RewardedNetwork, FillDependsOnlyOnItsOwnSeedAndLeavesTheWorldsDrawsAlone) {
    SimulatedAdSettings settings = quick();
    settings.fillRate = 0.5f;
    // Returns the 16 answers of a fresh network with this seed. Building it anew each time
    // restarts its sequence of draws, which is what makes two runs with seed 3 comparable.
    auto answers = [&](std::uint32_t seed) {
        settings.seed = seed;
        make(settings);
        Events seen;
        for (int i = 0; i < 16; ++i) {
            heard = {};
            network->load({}, "unit");
            pumpUntil(world, [this] { return !heard.events.empty(); });
            seen.insert(seen.end(), heard.events.begin(), heard.events.end());
        }
        return seen;
    };
    Events first = answers(3);
    EXPECT_EQ(answers(3), first);
    EXPECT_NE(answers(4), first);
    EXPECT_TRUE(std::find(first.begin(), first.end(), "loaded") != first.end());
    EXPECT_TRUE(std::find(first.begin(), first.end(), "failedToLoad: No fill") != first.end());
    // A new world's first draw matches the used world's next draw only if the 48 loads above took
    // nothing from the world's own generator.
    World untouched;
    EXPECT_EQ(world.random().nextUInt(), untouched.random().nextUInt());
}

TEST_F(RewardedNetwork, EventsQueuedForADestroyedNetworkAreDropped) {
    make(quick());
    network->load({}, "unit");
    // Destroyed with the load still pending, before any frame could deliver its answer.
    network.reset();
    pumpFor(world, 30ms);
    EXPECT_TRUE(heard.events.empty());
}

}  // namespace
}  // namespace outpost::engine
