// `outpost prefs` run as a player would run it: a child process, its output and exit status.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;

using Outcome = outpost::testing::ProcessOutcome;

// Gives each test a fresh root with two possible stores below it, data and env-data. Neither is
// created here, so a test can tell from a folder's existence whether the command made it.
class Prefs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "outpost-prefs-XXXXXX").string();
        // The template is filled in within the string's buffer, so root must be taken from it
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        data = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs `outpost prefs ARGS... --data <data>` with OUTPOST_DATA pointing elsewhere.
    Outcome prefs(std::vector<std::string> args, bool withData = true) {
        // env(1) sets the variable for the child alone, so the test's own environment stays as it is.
        std::vector<std::string> argv{"/usr/bin/env", "OUTPOST_DATA=" + (root / "env-data").string(), OUTPOST_BINARY,
                                      "prefs"};
        argv.insert(argv.end(), args.begin(), args.end());
        // With the option, both places are given and the tests expect data to be used; without it,
        // the environment variable is the one source.
        if (withData) {
            argv.push_back("--data");
            argv.push_back(data.string());
        }
        return outpost::testing::runProcess(argv, root);
    }

    fs::path root;
    fs::path data;
};

// Covers the three types, a negative number that must not be read as an option, and 0.1, which has
// to print without the extra digits of its float value.
TEST_F(Prefs, SetThenListAndGetShowTheStoredValues) {
    EXPECT_EQ(prefs({"set", "cash", "1100", "--type", "int"}).status, 0);
    EXPECT_EQ(prefs({"set", "senstivity", "0.75", "--type", "float"}).status, 0);
    EXPECT_EQ(prefs({"set", "TargetTime", "05/17/2024 13:02:11", "--type", "text"}).status, 0);
    EXPECT_EQ(prefs({"set", "low", "-7", "--type", "int"}).status, 0);
    EXPECT_EQ(prefs({"set", "third", "0.1", "--type", "float"}).status, 0);

    Outcome list = prefs({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    // The rows are sorted by key and not by the order of the calls. Capitals sort before small
    // letters, so TargetTime comes first.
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

// A missing key ends with status 1, apart from the 2 of a refused value.
TEST_F(Prefs, GetOfAnAbsentKeyFailsWithAMessage) {
    Outcome get = prefs({"get", "cash"});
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

// Each pair fails in its own way: 2147483648 is one more than a 32-bit int holds, 1e40 is beyond
// the largest float of about 3.4e38, and "1,5" has a decimal comma.
TEST_F(Prefs, ABadValueForItsTypeIsRefusedWithStatusTwoAndNothingWritten) {
    const std::vector<std::pair<std::string, std::string>> bad{
        {"abc", "int"},    {"1.5", "int"},   {"2147483648", "int"}, {"", "int"},    {"1,5", "float"},
        {"1e40", "float"}, {"abc", "float"}, {"nan", "float"},      {"1", "double"}};
    for (const auto& [value, type] : bad) {
        Outcome run = prefs({"set", "cash", value, "--type", type});
        EXPECT_EQ(run.status, 2) << value << " as " << type;
        EXPECT_EQ(run.out, "");
        // For the unknown type the value 1 is fine, so the message has to name the type instead.
        EXPECT_NE(run.err.find(type == "double" ? type : value), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(data));

    // The same refusal with a store in place: the earlier 100 must survive it.
    ASSERT_EQ(prefs({"set", "cash", "100", "--type", "int"}).status, 0);
    EXPECT_EQ(prefs({"set", "cash", "abc", "--type", "int"}).status, 2);
    EXPECT_EQ(prefs({"get", "cash"}).out, "100\n");
}

// Asks for any failing status, and for a message that names the absent option.
TEST_F(Prefs, SetWithoutATypeIsAUsageError) {
    Outcome run = prefs({"set", "cash", "100"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("--type"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data));
}

}  // namespace
