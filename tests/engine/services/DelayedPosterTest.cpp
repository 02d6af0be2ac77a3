// Work handed to the world later runs on the world's thread, at the start of the first frame
// at or after its moment of real frame time, in the order it fell due; the machine's clock
// plays no part, and a destroyed poster hands over nothing more.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "engine/services/DelayedPoster.hpp"

namespace outpost::engine {
namespace {

using namespace std::chrono_literals;

TEST(WorldPost, WorkPostedFromAnotherThreadRunsOnTheWorldsThreadAtTheNextFrame) {
    World world;
    std::optional<std::thread::id> ranOn;
    std::thread other([&] { world.post([&] { ranOn = std::this_thread::get_id(); }); });
    other.join();
    EXPECT_FALSE(ranOn);
    world.runFrame(0.02f);
    ASSERT_TRUE(ranOn);
    EXPECT_EQ(*ranOn, std::this_thread::get_id());
}

TEST(DelayedPoster, WorkRunsInTheOrderItFallsDueByFrameTime) {
    World world;
    DelayedPoster poster(world);
    std::vector<std::string> heard;
    poster.postAfter(0.5s, [&] { heard.emplace_back("late"); });
    poster.postAfter(0s, [&] { heard.emplace_back("first"); });
    poster.postAfter(0s, [&] { heard.emplace_back("second"); });
    poster.postAfter(-1s, [&] { heard.emplace_back("third"); });
    EXPECT_TRUE(heard.empty());
    world.runFrame(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    world.runFrame(0.125f);
    EXPECT_EQ(heard.size(), 3u);
    world.runFrame(0.125f);
    EXPECT_EQ(heard.back(), "late");
}

// A thirty-second video ends in the 1,800th frame of 1/60 s, however fast the frames run, and
// the world's time scale does not stretch it.
TEST(DelayedPoster, CountsRealFrameTimeNotTheClockOrTheTimeScale) {
    World world;
    world.time().timeScale = 0.0f;
    DelayedPoster poster(world);
    int ranAtFrame = 0;
    poster.postAfter(30s, [&] { ranAtFrame = static_cast<int>(world.time().frameCount); });
    for (int frame = 0; frame < 1801; ++frame)
        world.runFrame(1.0f / 60.0f);
    EXPECT_EQ(ranAtFrame, 1800);
}

TEST(DelayedPoster, WorkMayPostMoreWork) {
    World world;
    DelayedPoster poster(world);
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) poster.postAfter(0.1s, again);
    };
    poster.postAfter(0s, again);
    for (int frame = 0; frame < 20; ++frame)
        world.runFrame(0.1f);
    EXPECT_EQ(runs, 3);
}

TEST(DelayedPoster, ADestroyedPosterDropsWhatIsNotYetDue) {
    World world;
    bool ran = false;
    auto poster = std::make_unique<DelayedPoster>(world);
    poster->postAfter(0.1s, [&] { ran = true; });
    poster.reset();
    for (int frame = 0; frame < 10; ++frame)
        world.runFrame(0.1f);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace outpost::engine
