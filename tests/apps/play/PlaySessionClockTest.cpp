// Where a play session's wall clock starts.

#include <gtest/gtest.h>

#include <chrono>

#include "apps/play/PlaySession.hpp"
#include "engine/core/DateText.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::apps {
namespace {

using namespace std::chrono;

// Checks that a session's wall clock starts at the instant given in the options and moves on with
// the world's frames, or follows the machine's clock when none is given.
class PlaySessionClock : public testing::ScratchFolderTest {};

TEST_F(PlaySessionClock, StartsWhereTheOptionsSayAndMovesWithTheFrames) {
    PlayOptions options;
    options.dataDir = root;
    options.clockStart = engine::parseIsoInstant("2026-12-23T10:00:00Z");
    PlaySession session(options);
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(engine::formatIsoInstant(session.world().clock().now()), "2026-12-23T10:00:00Z");
    // Two seconds in steps of a quarter: eight frames must add exactly two seconds.
    session.world().runFor(2.0, 0.25f);
    EXPECT_EQ(engine::formatIsoInstant(session.world().clock().now()), "2026-12-23T10:00:02Z");
}

TEST_F(PlaySessionClock, WithoutAStartFollowsTheMachine) {
    PlayOptions options;
    options.dataDir = root;
    // Rounded down, so a clock that starts on the whole second still counts as not earlier.
    const auto before = floor<seconds>(system_clock::now());
    PlaySession session(options);
    EXPECT_GE(session.world().clock().now(), before);
    EXPECT_LE(session.world().clock().now(), system_clock::now());
}

}  // namespace
}  // namespace outpost::apps
