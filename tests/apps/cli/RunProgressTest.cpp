// Progress on a stream standing for standard error, with a clock the test moves by hand.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/cli/RunProgress.hpp"

namespace outpost::apps {
namespace {

using std::chrono::milliseconds;

// Drives a RunProgress whose output goes to a string and whose clock is the field now. The clock
// lambda captures this, so a rig has to stay where it was built.
struct ProgressRig {
    explicit ProgressRig(bool terminal) : progress(out, terminal, [this] { return now; }) {}

    // What was written since the last call.
    std::string fresh() {
        // seen is the length already handed out. After "gen 1" it is 5, so the next call returns
        // what starts at offset 5, or an empty string when nothing was written.
        const std::string all = out.str();
        std::string since = all.substr(seen);
        seen = all.size();
        return since;
    }

    std::ostringstream out;
    std::chrono::steady_clock::time_point now{};
    std::size_t seen = 0;
    // Stays the last member: it is built from out and a clock that reads now, and members are
    // built in the order of their declaration and destroyed in reverse.
    RunProgress progress;
};

struct Step {
    int atMilliseconds;
    enum { Bar, Line, Finish } action;
    std::string text;
    std::string expectedOnTerminal;
    std::string expectedElsewhere;
};

TEST(RunProgress, TheBarIsRedrawnAtMostEveryIntervalAndStepsAsideForLinesOnlyOnATerminal) {
    // Wipes a bar of five characters such as "gen 1": back to the first column, five spaces over
    // the text, and back again for what follows.
    const std::string clear5 = "\r     \r";
    // The bar drawn at 0 holds back those at 100 and 249, and the one at 250 is drawn. Off a
    // terminal bars leave no trace at all. The second Finish finds no bar to clear and writes
    // nothing, and the line after it comes without a redraw.
    const std::vector<Step> steps{
        {0, Step::Bar, "gen 1", "gen 1", ""},
        {100, Step::Bar, "gen 2", "", ""},
        {249, Step::Bar, "gen 3", "", ""},
        {250, Step::Bar, "gen 4", clear5 + "gen 4", ""},
        {300, Step::Line, "generation 1 best 0.48", clear5 + "generation 1 best 0.48\ngen 4",
         "generation 1 best 0.48\n"},
        {320, Step::Bar, "gen 5", "", ""},
        // A line redraws the newest text, even one that the interval kept back.
        {330, Step::Line, "generation 2", clear5 + "generation 2\ngen 5", "generation 2\n"},
        {600, Step::Bar, "t 60", clear5 + "t 60", ""},
        {610, Step::Finish, "", "\r    \r", ""},
        {620, Step::Finish, "", "", ""},
        {630, Step::Line, "summary", "summary\n", "summary\n"},
    };
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "not a terminal");
        ProgressRig rig(terminal);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.atMilliseconds);
            // The clock is moved before the call, since the progress reads the time while it
            // handles the step.
            rig.now = std::chrono::steady_clock::time_point(milliseconds(step.atMilliseconds));
            if (step.action == Step::Bar) rig.progress.bar(step.text);
            if (step.action == Step::Line) rig.progress.line(step.text);
            if (step.action == Step::Finish) rig.progress.finish();
            EXPECT_EQ(rig.fresh(), terminal ? step.expectedOnTerminal : step.expectedElsewhere);
        }
    }
}

TEST(RunProgress, ABarThatWouldNotStayOnOneTerminalLineIsCut) {
    struct Cut {
        std::string text;
        std::string shown;
    };
    // A bar is cut at kBarColumns characters, or at its first newline or carriage return,
    // whichever character would move it off its line.
    const std::vector<Cut> cuts{
        {std::string(200, '#'), std::string(RunProgress::kBarColumns, '#')},
        {"gen 3\nbest 0.5", "gen 3"},
        {"gen 4\rbest 0.5", "gen 4"},
    };
    for (const Cut& cut : cuts) {
        // A new rig for each text, so that its bar is the first one and no interval holds it back.
        ProgressRig rig(true);
        rig.progress.bar(cut.text);
        EXPECT_EQ(rig.fresh(), cut.shown);
        rig.progress.finish();
        // The blanks match the text shown, not the text given: "gen 3\nbest 0.5" is wiped with
        // five spaces.
        EXPECT_EQ(rig.fresh(), "\r" + std::string(cut.shown.size(), ' ') + "\r");
    }
}

TEST(RunProgress, LinesFromManyThreadsComeOutWholeAndTheBarNeverSplitsThem) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::ostringstream out;
    // A plain int, though eight threads cause the calls: the lock under which the clock is read
    // keeps the increments apart.
    int tick = 0;
    // Called under the progress's own lock; each call is a second later, so every bar is drawn.
    RunProgress progress(out, true,
                         [&tick] { return std::chrono::steady_clock::time_point(std::chrono::seconds(++tick)); });
    std::set<std::string> expected;
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kLines; ++k)
            expected.insert("run " + std::to_string(t) + " generation " + std::to_string(k) + " best 0.123456789");
    {
        // A jthread joins when destroyed, so the end of this block waits for every thread.
        // finish() and the reading of out must come after it.
        std::vector<std::jthread> runs;
        runs.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t)
            runs.emplace_back([&progress, t] {
                for (int k = 0; k < kLines; ++k) {
                    progress.bar("run " + std::to_string(t) + " at " + std::to_string(k));
                    progress.line("run " + std::to_string(t) + " generation " + std::to_string(k) +
                                  " best 0.123456789");
                }
            });
    }
    progress.finish();
    // Between two newlines stand the bars drawn and cleared since, then the line after the last
    // return; after the last newline only the last bar and its clearing.
    std::set<std::string> seen;
    std::istringstream text(out.str());
    for (std::string piece; std::getline(text, piece);) {
        // For the piece "run 0 at 0\r          \rrun 0 generation 0 best 0.123456789", the text
        // after the last return is the whole line. A bar redrawn after a line has no newline of
        // its own, so it opens the next piece.
        const std::size_t lastReturn = piece.rfind('\r');
        const std::string line = lastReturn == std::string::npos ? piece : piece.substr(lastReturn + 1);
        // Only the end of the output may be empty, where finish() has wiped the last bar. An empty
        // line earlier on goes through to the check below and fails it.
        if (line.empty() && text.eof()) break;
        EXPECT_TRUE(expected.contains(line)) << line;
        EXPECT_TRUE(seen.insert(line).second) << "twice: " << line;
    }
    // Each line seen was expected and came once, so equal sizes mean that none of the 1600 is
    // missing.
    EXPECT_EQ(seen.size(), expected.size());
}

}  // namespace
}  // namespace outpost::apps
