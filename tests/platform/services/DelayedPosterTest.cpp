// Work handed over from another thread runs on the world's thread, at a frame's start, in
// the order it fell due; a destroyed poster hands over nothing more.

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "ServiceTestSupport.hpp"
#include "platform/scene/World.hpp"
#include "platform/services/DelayedPoster.hpp"

namespace outpost::platform {
namespace {

using namespace std::chrono_literals;
using testing::Heard;
using testing::pumpFor;
using testing::pumpUntil;

TEST(WorldPost, WorkPostedFromAnotherThreadRunsOnTheWorldsThreadAtTheNextFrame) {
    World world;
    std::optional<std::thread::id> ranOn;
    std::thread other([&] { world.post([&] { ranOn = std::this_thread::get_id(); }); });
    // The join comes before the check, so the post is already complete and nothing else can be
    // writing ranOn. An empty ranOn then means that post only queued the work.
    other.join();
    EXPECT_FALSE(ranOn);
    world.runFrame(0.02f);
    ASSERT_TRUE(ranOn);
    EXPECT_EQ(*ranOn, std::this_thread::get_id());
}

TEST(DelayedPoster, WorkRunsOnTheWorldsThreadInTheOrderItFallsDue) {
    World world;
    DelayedPoster poster(world);
    Heard heard;
    // Posted first but due last, so posting order alone cannot give the expected result.
    poster.postAfter(0.03s, [&] { heard("late"); });
    poster.postAfter(0s, [&] { heard("first"); });
    poster.postAfter(0s, [&] { heard("second"); });
    // A due time in the past does not jump the queue: this runs after the two zero delays posted
    // before it.
    poster.postAfter(-1s, [&] { heard("third"); });
    ASSERT_TRUE(pumpUntil(world, [&] { return heard.has("late"); }));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"first", "second", "third", "late"}));
    // allOn also holds for an empty list; the comparison above has already pinned four events.
    EXPECT_TRUE(heard.allOn(std::this_thread::get_id()));
}

TEST(DelayedPoster, NothingRunsBeforeAFrame) {
    World world;
    DelayedPoster poster(world);
    bool ran = false;
    poster.postAfter(0s, [&] { ran = true; });
    // Real time passes here so that the work falls due while no frame runs. Only a frame may then
    // set ran.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(pumpUntil(world, [&] { return ran; }));
}

TEST(DelayedPoster, ADestroyedPosterDropsWhatIsNotYetDueAndStopsAtOnce) {
    World world;
    bool ran = false;
    auto poster = std::make_unique<DelayedPoster>(world);
    // The minute's delay is far longer than the one second allowed below, so a destructor that
    // waited for pending work would fail the test.
    poster->postAfter(60s, [&] { ran = true; });
    const auto before = std::chrono::steady_clock::now();
    poster.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    pumpFor(world, 20ms);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace outpost::platform
