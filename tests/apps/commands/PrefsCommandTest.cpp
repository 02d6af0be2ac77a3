// `outpost prefs` run as a player would run it: a child process, its output and exit status.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/Unprivileged.hpp"

namespace {

namespace fs = std::filesystem;

using Outcome = outpost::testing::ProcessOutcome;

using outpost::testing::othersMayEnter;

// Runs the outpost binary as a child process and checks its exit status, standard output and
// standard error, along with what is left on disk. The tests reach it through prefs() or
// unprivileged(), which both hand over to run(), where the argument list is put together. Each
// command is a new process, so a value set by one and read by the next has to pass through the
// store under the scratch folder. Tests that need a store therefore set a value first, and those
// that expect none check that the data folder is still absent.
class Prefs : public outpost::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        // Only the path is formed here. The folder is left uncreated, so a test can tell from its
        // absence that a command wrote nothing.
        data = root / "data";
    }

    // Runs `outpost prefs ARGS... --data <data>` with OUTPOST_DATA pointing elsewhere.
    Outcome prefs(std::vector<std::string> args, bool withData = true) { return run("prefs", args, withData, false); }

    // The same as a user whom the file system's permissions hold: no folder mode stops root,
    // so root runs the command as nobody through setpriv(1).
    Outcome unprivileged(const std::string& command, std::vector<std::string> args, const std::string& input = "") {
        // Only root needs the switch to nobody; any other user is already bound by folder modes
        // and runs the command directly.
        return run(command, std::move(args), true, geteuid() == 0, input);
    }

    // The order of the arguments matters, since each program takes what follows it as the command
    // to run: the prefix for nobody, then env, then the binary. For example, prefs({"get",
    // "cash"}) runs /usr/bin/env OUTPOST_DATA=<root>/env-data <binary> prefs get cash --data
    // <root>/data.
    Outcome run(const std::string& command, std::vector<std::string> args, bool withData, bool asNobody,
                const std::string& input = "") {
        std::vector<std::string> argv;
        if (asNobody) argv = outpost::testing::asNobody();
        // env(1) sets the variable for the child alone, so the test's own environment stays as it is.
        argv.insert(
            argv.end(),
            {"/usr/bin/env", "OUTPOST_DATA=" + (root / "env-data").string(),
             asNobody ? outpost::testing::reachableCopy(OUTPOST_BINARY, root).string() : OUTPOST_BINARY, command});
        argv.insert(argv.end(), args.begin(), args.end());
        // Without --data the command has only OUTPOST_DATA to go by. The two name different
        // folders, so a store that lands in the wrong one is noticed.
        if (withData) {
            argv.push_back("--data");
            argv.push_back(data.string());
        }
        return outpost::testing::runProcess(argv, root, input);
    }

    fs::path data;
};

TEST_F(Prefs, SetThenListAndGetShowTheStoredValues) {
    EXPECT_EQ(prefs({"set", "cash", "1100", "--type", "int"}).status, 0);
    EXPECT_EQ(prefs({"set", "senstivity", "0.75", "--type", "float"}).status, 0);
    EXPECT_EQ(prefs({"set", "TargetTime", "05/17/2024 13:02:11", "--type", "text"}).status, 0);
    EXPECT_EQ(prefs({"set", "low", "-7", "--type", "int"}).status, 0);
    // Unlike 0.75, 0.1 has no exact binary form, so this shows that the listing gives back the
    // short text and not the digits of the nearest float.
    EXPECT_EQ(prefs({"set", "third", "0.1", "--type", "float"}).status, 0);

    Outcome list = prefs({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    // Rows come sorted by key and not in the order they were set. Capitals sort before small
    // letters, which puts TargetTime ahead of cash.
    EXPECT_EQ(list.out,
              "TargetTime\ttext\t05/17/2024 13:02:11\n"
              "cash\tint\t1100\n"
              "low\tint\t-7\n"
              "senstivity\tfloat\t0.75\n"
              "third\tfloat\t0.1\n");
    EXPECT_EQ(list.err, "");

    Outcome get = prefs({"get", "senstivity"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "0.75\n");
    EXPECT_TRUE(fs::exists(data / "settings.sqlite3"));
}

TEST_F(Prefs, GetOfAnAbsentKeyFailsWithAMessage) {
    Outcome get = prefs({"get", "cash"});
    // A missing key ends with status 1, while a value that does not fit its type ends with 2, so a
    // script can tell them apart.
    EXPECT_EQ(get.status, 1);
    EXPECT_EQ(get.out, "");
    EXPECT_NE(get.err.find("cash"), std::string::npos);
    EXPECT_FALSE(fs::exists(data)) << "reading must not create the store";
}

TEST_F(Prefs, TheDataFolderComesFromTheEnvironmentWithoutDashDashData) {
    EXPECT_EQ(prefs({"set", "cash", "5", "--type", "int"}, false).status, 0);
    EXPECT_TRUE(fs::exists(root / "env-data" / "settings.sqlite3"));
    EXPECT_EQ(prefs({"get", "cash"}, false).out, "5\n");
}

TEST_F(Prefs, ABadValueForItsTypeIsRefusedWithStatusTwoAndNothingWritten) {
    // Several rows sit just past a limit: 2147483648 is one more than a 32-bit int holds, and 1e40
    // is beyond the largest float, about 3.4e38, though a double could hold it. In the last row
    // the value is fine and the type name is what gets refused.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"abc", "int"},    {"1.5", "int"},   {"2147483648", "int"}, {"", "int"},    {"1,5", "float"},
        {"1e40", "float"}, {"abc", "float"}, {"nan", "float"},      {"1", "double"}};
    for (const auto& [value, type] : bad) {
        Outcome run = prefs({"set", "cash", value, "--type", type});
        EXPECT_EQ(run.status, 2) << value << " as " << type;
        EXPECT_EQ(run.out, "");
        // The message has to name the part at fault, which is the type in the "double" row and the
        // value in the others.
        EXPECT_NE(run.err.find(type == "double" ? type : value), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(data));

    // The second half starts from an existing store: the refused "abc" must leave the earlier 100
    // in place.
    ASSERT_EQ(prefs({"set", "cash", "100", "--type", "int"}).status, 0);
    EXPECT_EQ(prefs({"set", "cash", "abc", "--type", "int"}).status, 2);
    EXPECT_EQ(prefs({"get", "cash"}).out, "100\n");
}

TEST_F(Prefs, ListWritesControlCharactersAndBackslashesEscapedSoNoTextForgesARow) {
    ASSERT_EQ(prefs({"set", "a\tb\\", "x\ny\r\x01\x1f\x7f", "--type", "text"}).status, 0);
    // Printed raw, this key would break the line after "forged" and start a new one with "cash",
    // which would read like a row of its own.
    ASSERT_EQ(prefs({"set", "forged\ncash\tint", "9999", "--type", "int"}).status, 0);
    Outcome list = prefs({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out,
              "a\\tb\\\\\ttext\tx\\ny\\r\\x01\\x1f\\x7f\n"
              "forged\\ncash\\tint\tint\t9999\n");
    EXPECT_NE(prefs({"list", "--help"}).out.find("\\xHH"), std::string::npos);
}

TEST_F(Prefs, ListOfAStoreThatCannotBeReadFailsWithAMessage) {
    const std::vector<std::pair<std::string, std::function<void()>>> unreadable{
        {"a folder in place of the settings file", [&] { fs::create_directories(data / "settings.sqlite3"); }},
        {"--data naming a file", [&] { std::ofstream(data) << "not a folder"; }},
    };
    for (const auto& [name, make] : unreadable) {
        // Clears what the previous case left. The second case writes a plain file at this path,
        // which cannot be opened while a folder stands there.
        fs::remove_all(data);
        make();
        Outcome list = prefs({"list"});
        EXPECT_EQ(list.status, 1) << name;
        EXPECT_EQ(list.out, "") << name;
        // The data path is also the start of the settings file's path, so a message naming either
        // one passes.
        EXPECT_NE(list.err.find(data.string()), std::string::npos) << name << ": " << list.err;
    }
}

TEST_F(Prefs, AStoreInAReadOnlyFolderIsListedAndRefusesWrites) {
    if (geteuid() == 0 && !othersMayEnter(root.parent_path()))
        GTEST_SKIP() << "nobody cannot reach the scratch folder under " << root.parent_path()
                     << ", so the refusal cannot be seen as a user whom permissions hold";
    // The store has to be made while its folder is still writable.
    ASSERT_EQ(prefs({"set", "cash", "1100", "--type", "int"}).status, 0);
    ASSERT_EQ(chmod(root.c_str(), 0755), 0);
    // Mode 0555 lets a user enter and read the folder but not create files in it, and SQLite needs
    // to create its journal beside the database in order to write.
    ASSERT_EQ(chmod(data.c_str(), 0555), 0);

    Outcome list = unprivileged("prefs", {"list"});
    Outcome set = unprivileged("prefs", {"set", "cash", "5", "--type", "int"});
    Outcome get = unprivileged("prefs", {"get", "cash"});
    // The game plays from the stored values and says once that it keeps nothing.
    Outcome play = unprivileged("play", {"--driver"}, "{\"cmd\":\"frames\",\"n\":5}\n{\"cmd\":\"prefs\"}\n");
    // Write permission comes back before anything is checked, because an ordinary user could not
    // empty the folder without it.
    ASSERT_EQ(chmod(data.c_str(), 0755), 0);

    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "cash\tint\t1100\n");
    EXPECT_EQ(set.status, 1);
    EXPECT_NE(set.err.find("can be read but not written; nothing was written"), std::string::npos) << set.err;
    EXPECT_EQ(get.out, "1100\n");
    EXPECT_EQ(prefs({"get", "cash"}).out, "1100\n");
    EXPECT_NE(play.out.find("{\"key\":\"cash\",\"type\":\"int\",\"value\":1100}"), std::string::npos) << play.out;
    const std::string line = "progress will not be saved";
    const std::size_t first = play.err.find(line);
    EXPECT_NE(first, std::string::npos) << play.err;
    // Searching again from one past the first match finds any repeat, so npos here means the line
    // was printed once.
    EXPECT_EQ(play.err.find(line, first + 1), std::string::npos) << play.err;
}

TEST_F(Prefs, AStoreThatIsALinkToNothingIsReportedNotTakenForNone) {
    fs::create_directories(data);
    // The target's folder is never made. A plain existence check follows the link and answers no,
    // just as for a store that was never created, yet the command must report a failure.
    fs::create_symlink(root / "gone" / "settings.sqlite3", data / "settings.sqlite3");
    const Outcome list = prefs({"list"});
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.err.find("prefs list: could not read"), std::string::npos) << list.err;
}

TEST_F(Prefs, SetWithoutATypeIsAUsageError) {
    Outcome run = prefs({"set", "cash", "100"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("--type"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data));
}

}  // namespace
