// Tuning runs stopped and resumed as a user stops them: killed, interrupted or terminated at any
// instant and resumed with --resume, once or several times, they end with the files and summary
// of the same run left alone; a checkpoint that cannot be trusted is refused, and nothing is
// written from it.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lab/tuning/CheckpointWriter.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

// The checkpoint's path tells the test whether a stopped run left something to resume, and the
// order of the signals decides which kind of stop comes before which resume.
struct Search {
    const char* name;
    std::vector<std::string> options;  // of the run, without its desktop folder
    const char* firstCheckpoint;       // below the desktop folder
    std::vector<int> stops;            // the signals it is stopped with, in turn
};

std::vector<std::string> namesOf(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    // A std::map is walked in key order, so two folders with the same names give equal vectors.
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    return names;
}

// The same files below both folders, byte for byte; a difference names the file.
void expectSameFiles(const fs::path& folder, const fs::path& expected) {
    const std::map<std::string, std::string> files = filesBelow(folder);
    const std::map<std::string, std::string> wanted = filesBelow(expected);
    // The names are compared first so that files.at() in the loop finds each one, and so that a
    // missing or extra file is reported by name.
    ASSERT_EQ(namesOf(files), namesOf(wanted));
    // EXPECT_TRUE on the comparison prints the file's name alone; EXPECT_EQ would print both
    // files' bytes.
    for (const auto& [name, bytes] : wanted)
        EXPECT_TRUE(files.at(name) == bytes) << name << " differs";
}

// The two builders differ in how they name the folder: a fresh run takes it with --desktop, a
// resumed one with --resume, and the program refuses both together.
class LabTuningResume : public ScratchFolderTest {
protected:
    std::vector<std::string> fresh(const Search& s, const fs::path& desk) const {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", s.name, "--desktop", desk.string()};
        argv.insert(argv.end(), s.options.begin(), s.options.end());
        return argv;
    }
    // Resumed with the run's options left out, or some of them given again.
    static std::vector<std::string> resumed(const Search& s, const fs::path& desk, bool again) {
        // --json is given here because it is asked for on each command line. When the options are
        // repeated as well it stands there twice, which the program has to accept.
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", s.name, "--resume", desk.string(), "--json"};
        if (again) argv.insert(argv.end(), s.options.begin(), s.options.end());
        return argv;
    }
};

TEST_F(LabTuningResume, StoppedAtRandomInstantsAndResumedEachTimeARunEndsAsItWouldHaveUninterrupted) {
    // SIGKILL cannot be caught, so after it a resume has just what was already on disk, while
    // SIGINT and SIGTERM let the program finish its writing. The two searches meet them in a
    // different order.
    const Search searches[] = {
        {"genetic",
         {"--generations", "12", "--seed", "7", "--runs", "2", "--jobs", "2", "--autosave", "--json"},
         "run-0/genetic.checkpoint",
         {SIGKILL, SIGINT, SIGTERM}},
        {"twiddle",
         {"--trials", "40", "--seed", "7", "--autosave", "--json"},
         "twiddle.checkpoint",
         {SIGTERM, SIGKILL, SIGINT}},
    };
    // The seed differs from one test run to the next and is put in the trace, so the delays of a
    // failed run can be drawn again.
    const unsigned seed = std::random_device{}();
    std::mt19937 draw(seed);
    for (const Search& s : searches) {
        SCOPED_TRACE(std::string(s.name) + ", instants drawn from seed " + std::to_string(seed));
        const fs::path whole = root / s.name / "whole";
        const auto began = std::chrono::steady_clock::now();
        // The run left alone serves twice: its files and output are what the stopped run must
        // arrive at, and its duration sets the range of the delays.
        const ProcessOutcome left = runProcess(fresh(s, whole), root);
        const auto took = std::chrono::steady_clock::now() - began;
        ASSERT_EQ(left.status, 0) << left.err;

        const fs::path stopped = root / s.name / "stopped";
        // If the whole run took 10 seconds, each stop comes between 0 and 6 seconds after its
        // start. Three delays may add up to more than the whole run, so a later stop can find the
        // process already finished.
        std::uniform_int_distribution<long> instant(
            0, std::chrono::duration_cast<std::chrono::microseconds>(took).count() * 3 / 5);
        for (std::size_t k = 0; k < s.stops.size(); ++k) {
            // Stopped before its first checkpoint, a run has nothing to go on from and starts again.
            const bool begun = fs::exists(stopped / s.firstCheckpoint);
            // The first start is a fresh one, since the folder does not exist yet. Of the resumes,
            // the one at k == 1 repeats the options and the one at k == 2 leaves them out, so both
            // forms are tried.
            BackgroundProcess process(begun ? resumed(s, stopped, k == 1) : fresh(s, stopped), root);
            const long at = instant(draw);
            std::this_thread::sleep_for(std::chrono::microseconds(at));
            const ProcessOutcome o = process.stop(s.stops[k]);
            SCOPED_TRACE("stopped with signal " + std::to_string(s.stops[k]) + " after " + std::to_string(at) + " us");
            // Statuses 1 and 2 are the program's own failures. Anything else is accepted, because
            // a process ended by SIGKILL cannot choose its status and one that finished in time
            // gives 0.
            EXPECT_NE(o.status, 1) << o.err;
            EXPECT_NE(o.status, 2) << o.err;
        }
        // Three starts must have left at least one checkpoint, or the final resume would have
        // nothing to go on from.
        ASSERT_TRUE(fs::exists(stopped / s.firstCheckpoint));
        const ProcessOutcome last = runProcess(resumed(s, stopped, true), root);
        ASSERT_EQ(last.status, 0) << last.err;
        // The last resume has to print the summary of the whole run, not just of the part it did
        // itself.
        EXPECT_EQ(last.out, left.out);
        expectSameFiles(stopped, whole);
    }
}

// Reading and writing a file whole.
std::string textOf(const fs::path& file) {
    // Binary mode leaves the bytes as they are, which matters because a checkpoint is sealed by a
    // checksum over them.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Opening truncates the old contents, and the temporary stream is closed when the statement ends,
// before the program is run on the file.
void replaceText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The checkpoint with its checksum made anew over what precedes it.
std::string resealed(std::string text) {
    // The search goes from the back because the checksum line is the last one. What is left, with
    // the line end before it, is what the new checksum covers.
    text.erase(text.rfind("end "));
    // Sixteen hex digits and the terminating zero. The width pads with zeros, so a checksum of
    // 0x2a is written as 000000000000002a.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(lab::tuning::CheckpointWriter::checksum(text)));
    return text + "end " + hex + "\n";
}

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;  // after "lab"
    int status;
    std::string says;
    // Makes the folder what it is refused for; run on a copy of a stopped run's folder.
    std::function<void(const fs::path& desk)> make = {};
};

TEST_F(LabTuningResume, ACheckpointThatCannotBeTrustedIsRefusedSayingWhyAndNothingIsWritten) {
    const fs::path stopped = root / "stopped";
    // One run of seed 5 with two runs and no --autosave is the starting point of all the cases,
    // whose expected messages quote these very options.
    const ProcessOutcome begun = runProcess({OUTPOST_BINARY, "lab", "genetic", "--desktop", stopped.string(),
                                             "--generations", "3", "--seed", "5", "--runs", "2"},
                                            root);
    ASSERT_EQ(begun.status, 0) << begun.err;
    const fs::path checkpoint = fs::path("run-0") / "genetic.checkpoint";
    // The returned function is called long after edit has returned, so it holds its own copies of
    // the file name and of the change. Taking a plain function pointer means that the changes must
    // be lambdas without captures.
    const auto edit = [&](const fs::path& file, std::string (*change)(std::string)) {
        return [file, change](const fs::path& desk) { replaceText(desk / file, change(textOf(desk / file))); };
    };
    // Status 2 stands for a command line that does not fit the folder, and 1 for a checkpoint that
    // was found wanting. The text in says is a fragment to be found anywhere on standard error.
    const std::vector<Refusal> refusals = {
        {"another seed", {"--seed", "6"}, 2, "its run was started with --seed 5, and the command line gives --seed 6"},
        {"other generations and autosave",
         {"--generations", "4", "--autosave"},
         2,
         "its run was started with --generations 3, no --autosave, and the command line gives --generations 4, "
         "--autosave"},
        {"other runs", {"--runs", "3"}, 2, "its run was started with --runs 2, and the command line gives --runs 3"},
        {"a desktop folder besides", {"--desktop", stopped.string()}, 2, "excludes"},
        {"another version",
         {},
         1,
         "it was written by another version of the program (checkpoint version 0; this one reads version 1)",
         edit(checkpoint, [](std::string t) { return t.replace(t.find(" 1\n"), 3, " 0\n"); })},
        {"a changed byte",
         {},
         1,
         "it is damaged: its contents do not match its checksum",
         edit(checkpoint,
              [](std::string t) {
                  // Seven is the length of "random ", so this is the first character of its value.
                  // Flipping the lowest bit turns a 4 into a 5, for example, and keeps the length,
                  // leaving the checksum as the one thing that can tell.
                  t[t.find("random ") + 7] ^= 1;
                  return t;
              })},
        {"cut short",
         {},
         1,
         "it is damaged: it does not end with its checksum line",
         edit(checkpoint, [](std::string t) { return t.substr(0, t.size() / 2); })},
        {"a line missing under a checksum made anew",
         {},
         1,
         "it is damaged: it ends before its line \"rows\"",
         edit(checkpoint,
              [](std::string t) {
                  // rows is the line end before the line, and the erasure stops short of the line
                  // end after it, so the neighbouring lines stay apart. The new seal lets the text
                  // pass the checksum, so the missing line itself must be noticed.
                  const std::size_t rows = t.find("\nrows ");
                  return resealed(t.erase(rows, t.find('\n', rows + 1) - rows));
              })},
        {"a state no run stops in, under a checksum made anew",
         {},
         1,
         "it is damaged: it holds no state the cycle stops in between generations",
         edit(checkpoint,
              [](std::string t) {
                  // The drones born in the next generation: none yet, between two.
                  const std::size_t cycle = t.find("\ncycle ");
                  // From the inside out, the searches find the space after the word cycle, after
                  // its first value and after its second. One further is the third value, so
                  // "cycle a b 0" becomes "cycle a b 7".
                  const std::size_t born = t.find(' ', t.find(' ', t.find(' ', cycle + 1) + 1) + 1) + 1;
                  return resealed(t.replace(born, 1, "7"));
              })},
        {"another run's checkpoint",
         {},
         1,
         "it is the checkpoint of run 0, not of run 1",
         [](const fs::path& desk) {
             // Run 1 has a checkpoint of its own by now, and copy_file would fail on it without
             // overwrite_existing.
             fs::copy_file(desk / "run-0" / "genetic.checkpoint", desk / "run-1" / "genetic.checkpoint",
                           fs::copy_options::overwrite_existing);
         }},
        {"one run's checkpoint gone",
         {},
         1,
         "run-1/genetic.checkpoint: it cannot be read: No such file or directory",
         [](const fs::path& desk) { fs::remove(desk / "run-1" / "genetic.checkpoint"); }},
        {"none there",
         {},
         2,
         "no run of lab genetic to resume in ",
         [](const fs::path& desk) { fs::remove_all(desk / "run-0"); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const fs::path desk = root / "copy";
        // Each case starts from a new copy, so the damage done for one cannot leak into the next
        // and the original folder stays as the run left it.
        fs::remove_all(desk);
        fs::copy(stopped, desk, fs::copy_options::recursive);
        // Calling an empty std::function would throw, hence the test.
        if (r.make) r.make(desk);
        // Taken after the folder was damaged and before the program runs, so a difference later on
        // can come from the program alone.
        const auto before = filesBelow(desk);
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", "genetic", "--resume", desk.string()};
        argv.insert(argv.end(), r.arguments.begin(), r.arguments.end());
        const ProcessOutcome o = runProcess(argv, root);
        EXPECT_EQ(o.status, r.status) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(r.says), std::string::npos) << o.err;
        EXPECT_EQ(filesBelow(desk), before);
    }
    // The folder holds a genetic run, so the other search must find nothing of its own there. The
    // original folder can be used because the cases worked on copies.
    const ProcessOutcome twiddle = runProcess({OUTPOST_BINARY, "lab", "twiddle", "--resume", stopped.string()}, root);
    EXPECT_EQ(twiddle.status, 2);
    EXPECT_NE(twiddle.err.find("no run of lab twiddle to resume in "), std::string::npos) << twiddle.err;
}

}  // namespace
}  // namespace outpost::testing
