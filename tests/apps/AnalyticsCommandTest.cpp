// `outpost analytics list` run as a developer would run it: a child process and its output.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/services/AnalyticsEventFile.hpp"

namespace {

namespace fs = std::filesystem;
using outpost::platform::AnalyticsEventFile;

struct Outcome {
    int status = -1;
    std::string out;
};

class AnalyticsList : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "outpost-analytics-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs `outpost analytics list --data <root>` with the shell kept out of the arguments.
    Outcome list() const {
        setenv("OUTPOST_TEST_DATA", root.c_str(), 1);
        std::string command = std::string("'") + OUTPOST_BINARY + "' analytics list --data \"$OUTPOST_TEST_DATA\"";
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return outcome;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
            outcome.out.append(buf, n);
        int status = pclose(pipe);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    fs::path root;
};

TEST_F(AnalyticsList, PrintsTheStoredEventsOldestFirstTabSeparated) {
    {
        outpost::platform::Log log;
        AnalyticsEventFile file(root / AnalyticsEventFile::kFileName, log);
        file.append({"2024-05-01T09:30:00.250Z", 1, "player-1", "store_screen"});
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
