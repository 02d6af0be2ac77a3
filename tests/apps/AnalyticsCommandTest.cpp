// `outpost analytics list` run as a developer would run it: a child process and its output.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/services/AnalyticsEventFile.hpp"
#include "support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;
using outpost::platform::AnalyticsEventFile;

using Outcome = outpost::testing::ProcessOutcome;

class AnalyticsList : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "outpost-analytics-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X's in the string's own buffer, so pattern
        // holds the real name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs `outpost analytics list --data <root>`.
    Outcome list() const {
        // The child's working files go beside root, not in it, so that a test can still check that
        // root stayed empty.
        const fs::path io = root.parent_path() / (root.filename().string() + "-io");
        fs::create_directories(io);
        auto outcome = outpost::testing::runProcess({OUTPOST_BINARY, "analytics", "list", "--data", root.string()}, io);
        fs::remove_all(io);
        return outcome;
    }

    fs::path root;
};

TEST_F(AnalyticsList, PrintsTheStoredEventsOldestFirstTabSeparated) {
    {
        // The inner scope destroys the event file and its log before the child process reads the
        // same file.
        outpost::platform::Log log;
        AnalyticsEventFile file(root / AnalyticsEventFile::kFileName, log);
        file.append({"2024-05-01T09:30:00.250Z", 1, "player-1", "store_screen"});
        // This event has the earlier time but is appended second, so the expected output shows
        // append order, not time order. Its empty player leaves two tabs in a row.
        file.append({"2024-05-01T09:29:00.000Z", 2, "", "level_3_completed"});
    }
    Outcome outcome = list();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "2024-05-01T09:30:00.250Z\t1\tplayer-1\tstore_screen\n"
              "2024-05-01T09:29:00.000Z\t2\t\tlevel_3_completed\n");
}

TEST_F(AnalyticsList, NoFileIsAnEmptyListAndCreatesNothing) {
    Outcome outcome = list();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(fs::is_empty(root));
}

}  // namespace
