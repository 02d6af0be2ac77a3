/*
 * Checks a wall clock set and advanced by hand, and the one inside a TestWorld that its frames
 * move. The stored moment is in UTC; the local offset changes only the conversion to and from
 * local time. Results are compared as time points where fractions matter and as ISO text where
 * whole seconds are enough.
 */
#include "engine/time/HeadlessWallClock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "engine/core/DateText.hpp"
#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using namespace std::chrono;
using testing::TestWorld;

// The same moment a TestWorld starts at, 10:00 UTC.
constexpr sys_seconds kStart = sys_days{2026y / December / 23} + 10h;

TEST(WallClockTest, StartsFromTheMachinesClock) {
    TestWorld world;
    // Readings of the machine's clock before and after bracket the new clock's time, so no
    // tolerance is needed.
    const auto before = system_clock::now();
    const HeadlessWallClock clock(world.log());
    EXPECT_GE(clock.now(), before);
    EXPECT_LE(clock.now(), system_clock::now());
}

TEST(WallClockTest, ATestWorldStartsAtOneFixedMoment) {
    EXPECT_EQ(formatIsoInstant(TestWorld().clock().now()), "2026-12-23T10:00:00Z");
}

TEST(WallClockTest, IsSetAndAdvancedByAClient) {
    TestWorld world;
    HeadlessWallClock clock(world.log(), kStart);
    clock.advance(90.5);
    EXPECT_EQ(clock.now(), kStart + 90s + 500ms);
    // A negative amount moves the clock back: 10:01:30.5 less half a second is 10:01:30.
    clock.advance(-0.5);
    EXPECT_EQ(formatIsoInstant(clock.now()), "2026-12-23T10:01:30Z");
    clock.set(kStart - 24h);
    EXPECT_EQ(formatIsoInstant(clock.now()), "2026-12-22T10:00:00Z");
    // Not-a-number leaves the time as it was and logs a line instead.
    clock.advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.now(), kStart - 24h);
    EXPECT_TRUE(world.logged("clock: cannot advance by nan seconds"));
}

struct FrameCase {
    const char* name;
    float timeScale;
};

class RealFrameTime : public ::testing::TestWithParam<FrameCase> {};

// The clock follows real time: a frozen or slowed game still lets the day go on.
TEST_P(RealFrameTime, MovesTheWorldsClockWhateverTheTimeScale) {
    TestWorld world;
    world.clock().set(kStart);
    world.time().timeScale = GetParam().timeScale;
    // Thirty frames of 0.1 s make 3 s at each scale; the small tolerance takes up the rounding of
    // 0.1f.
    world.frames(30, 0.1f);
    EXPECT_NEAR(duration<double>(world.clock().now() - kStart).count(), 3.0, 1e-5);
    // A stalled frame counts only as long as the frame loop lets one last.
    world.frames(1, 5.0f);
    EXPECT_NEAR(duration<double>(world.clock().now() - kStart).count(), 3.0 + Time::kMaxFrameSeconds, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RealFrameTime,
                         ::testing::Values(FrameCase{"Full", 1.0f}, FrameCase{"Frozen", 0.0f},
                                           FrameCase{"BulletCamera", 0.005f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WallClockTest, LocalTimeFollowsTheZoneAndUtcDoesNot) {
    TestWorld world;
    HeadlessWallClock clock(world.log(), kStart);
    clock.setLocalOffset(hours{1});
    const WallClock::LocalTime eleven{(kStart + 1h).time_since_epoch()};
    EXPECT_EQ(clock.localNow(), eleven);
    EXPECT_EQ(clock.fromLocal(eleven), kStart);
    // A new offset replaces the old one rather than adding to it: local time is 05:00, not 06:00,
    // while now() stays at 10:00.
    clock.setLocalOffset(-hours{5});
    EXPECT_EQ(clock.now(), kStart);
    EXPECT_EQ(clock.localNow(), WallClock::LocalTime{(kStart - 5h).time_since_epoch()});
}

}  // namespace
}  // namespace outpost::engine
