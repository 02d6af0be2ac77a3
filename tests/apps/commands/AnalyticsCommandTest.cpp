// `outpost analytics list` run as a developer would run it: a child process and its output.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/services/AnalyticsEventFile.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace {

namespace fs = std::filesystem;
using outpost::engine::AnalyticsEventFile;

using Outcome = outpost::testing::ProcessOutcome;

class AnalyticsList : public outpost::testing::ScratchFolderTest {
protected:
    // Runs `outpost analytics list --data <root>`.
    Outcome list() const {
        // The child's working files go beside root, not into it. That keeps root as the test left
        // it, which the check for an empty folder relies on, and it still works when root is a
        // file.
        const fs::path io = root.parent_path() / (root.filename().string() + "-io");
        fs::create_directories(io);
        auto outcome = outpost::testing::runProcess({OUTPOST_BINARY, "analytics", "list", "--data", root.string()}, io);
        fs::remove_all(io);
        return outcome;
    }
};

TEST_F(AnalyticsList, PrintsTheStoredEventsOldestFirstTabSeparated) {
    {
        // The block ends the writer's life before the child process opens the file.
        outpost::engine::Log log;
        AnalyticsEventFile file(root / AnalyticsEventFile::kFileName, log);
        file.append({"2024-05-01T09:30:00.250Z", 1, "player-1", "store_screen"});
        // Stored second but stamped a minute earlier: "oldest first" goes by the order of storing,
        // not by the time text. The empty third field must still give its tab, hence two tabs in a
        // row in the output.
        file.append({"2024-05-01T09:29:00.000Z", 2, "", "level_3_completed"});
    }
    Outcome outcome = list();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "2024-05-01T09:30:00.250Z\t1\tplayer-1\tstore_screen\n"
              "2024-05-01T09:29:00.000Z\t2\t\tlevel_3_completed\n");
}

TEST_F(AnalyticsList, AFileThatCannotBeReadWhollyFailsWithAMessage) {
    const fs::path file = root / AnalyticsEventFile::kFileName;
    auto writeEvents = [&](int count) {
        outpost::engine::Log log;
        AnalyticsEventFile events(file, log);
        for (int i = 0; i < count; ++i)
            events.append({"2024-05-01T09:30:00.250Z", 1, "player-1", "event_" + std::to_string(i)});
    };
    // Each entry spoils the data in its own way, starting from an empty root.
    const std::vector<std::pair<std::string, std::function<void()>>> unreadable{
        {"garbage", [&] { std::ofstream(file) << std::string(4096, 'x'); }},
        {"a damaged page",
         [&] {
             writeEvents(400);
             // Opening for reading as well as writing keeps the existing content, where writing
             // alone would truncate it. Bytes 16384 to 20479 are then overwritten, so the start of
             // the file stays as it was written and the damage lies further in.
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(4 * 4096);
             out << std::string(4096, '\xA5');
         }},
        {"a folder in place of the file", [&] { fs::create_directories(file); }},
        {"--data naming a file",
         [&] {
             fs::remove_all(root);
             std::ofstream(root) << "not a folder";
         }},
    };
    for (const auto& [name, make] : unreadable) {
        // remove_all takes a file as well as a folder, so this also clears the case that put a
        // file in place of root.
        fs::remove_all(root);
        fs::create_directories(root);
        make();
        Outcome outcome = list();
        EXPECT_EQ(outcome.status, 1) << name;
        // The message has to name the path, so that the user can tell which data could not be
        // read.
        EXPECT_NE(outcome.err.find(root.string()), std::string::npos) << name << ": " << outcome.err;
    }
}

TEST_F(AnalyticsList, NoFileIsAnEmptyListAndCreatesNothing) {
    Outcome outcome = list();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    // Listing must not create the event file as a side effect of looking for it.
    EXPECT_TRUE(fs::is_empty(root));
}

}  // namespace
