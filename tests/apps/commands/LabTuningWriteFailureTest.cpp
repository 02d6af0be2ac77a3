// A tuning run whose laboratory files cannot be written: it says which file and why on standard
// error, stops at the first one and exits 1, for each cause a user meets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/Unprivileged.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

enum class Cause { MissingFolderNotCreatable, FolderNotWritable, FileInTheFoldersPlace, FullDisk };

struct Case {
    const char* search;
    const char* limit;  // its option
    const char* step;   // the word of its progress lines
    Cause cause;
    const char* name;
    const char* reason;  // strerror's words
};

class LabTuningWriteFailure : public ScratchFolderTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        if (!disk_.empty()) static_cast<void>(runProcess({"/bin/umount", disk_.string()}, root));
        chmod((root / "locked").c_str(), 0755);
        ScratchFolderTest::TearDown();
    }

    // Makes the cause and answers the desktop folder to give, or empty with why it cannot be made.
    fs::path prepare(const Case& c, std::string& skip) {
        switch (c.cause) {
            case Cause::MissingFolderNotCreatable:
                return locked(skip) / "desk";
            case Cause::FolderNotWritable:
                return locked(skip);
            case Cause::FileInTheFoldersPlace:
                fs::create_directories(root / "desk");
                std::ofstream(root / "desk" / c.search) << "a file where the snapshots' folder goes";
                return root / "desk";
            case Cause::FullDisk:
                return fullDisk(skip);
        }
        return {};
    }

    // A folder nobody may write to, for a user whom permissions hold: nobody, when the test is root.
    fs::path locked(std::string& skip) {
        if (geteuid() == 0 && !othersMayEnter(root.parent_path())) {
            skip = "nobody cannot reach the scratch folder under " + root.parent_path().string() +
                   ", so the refusal cannot be seen as a user whom permissions hold";
        }
        fs::create_directories(root / "locked");
        chmod(root.c_str(), 0755);
        chmod((root / "locked").c_str(), 0555);
        return root / "locked";
    }

    // A small tmpfs of its own, filled to the last byte.
    fs::path fullDisk(std::string& skip) {
        const fs::path disk = root / "disk";
        fs::create_directories(disk);
        const ProcessOutcome mounted =
            runProcess({"/bin/mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", disk.string()}, root);
        if (mounted.status != 0) {
            skip = "cannot mount a small tmpfs here: " + mounted.err;
            return {};
        }
        disk_ = disk;
        fs::create_directories(disk / "desk");
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
        return disk / "desk";
    }

    // The program, as nobody when the cause is a permission and the test is root.
    std::vector<std::string> program(const Case& c) {
        const bool unprivileged =
            geteuid() == 0 && (c.cause == Cause::MissingFolderNotCreatable || c.cause == Cause::FolderNotWritable);
        if (!unprivileged) return {OUTPOST_BINARY};
        std::vector<std::string> argv = asNobody();
        argv.push_back(reachableCopy(OUTPOST_BINARY, root).string());
        return argv;
    }

    fs::path disk_;
};

TEST_P(LabTuningWriteFailure, SaysWhichFileAndWhyStopsThereAndExitsOne) {
    const Case& c = GetParam();
    std::string skip;
    const fs::path desktop = prepare(c, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    std::vector<std::string> argv = program(c);
    argv.insert(argv.end(),
                {"lab", c.search, "--desktop", desktop.string(), c.limit, "3", "--seed", "1", "--autosave"});
    const ProcessOutcome o = runProcess(argv, root);
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("cannot write " + desktop.string()), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(c.reason), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find(std::string(c.step) + " 2: "), std::string::npos) << "the run stops at the first\n" << o.err;
}

std::vector<Case> cases() {
    struct Made {
        Cause cause;
        const char* name;
        const char* reason;
    };
    const Made made[] = {
        {Cause::MissingFolderNotCreatable, "AMissingFolderThatCannotBeCreated", "Permission denied"},
        {Cause::FolderNotWritable, "AFolderWithoutWritePermission", "Permission denied"},
        {Cause::FileInTheFoldersPlace, "AFileInTheSnapshotFoldersPlace", "Not a directory"},
        {Cause::FullDisk, "AFullDisk", "No space left on device"},
    };
    std::vector<Case> all;
    for (const Made& m : made) {
        all.push_back({"genetic", "--generations", "generation", m.cause, m.name, m.reason});
        all.push_back({"twiddle", "--trials", "experiment", m.cause, m.name, m.reason});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Causes, LabTuningWriteFailure, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name) + "_" + info.param.search;
                         });

}  // namespace
}  // namespace outpost::testing
