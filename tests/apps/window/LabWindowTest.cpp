// The laboratory commands watched in a window on a virtual display: the flight's trace and
// summary are the same as without the window. A machine without Xvfb skips, it does not fail.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/CaseNames.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/VirtualDisplay.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk for the trace comparison; a file that cannot be
// opened reads as an empty string.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The summary but its last line, the speed, which a window paces.
std::string withoutSpeed(const std::string& summary) {
    // The cut falls where the phrase's last occurrence starts. When the phrase is absent, rfind
    // gives npos and substr returns the whole summary.
    const std::size_t last = summary.rfind("simulated seconds per wall second");
    return summary.substr(0, last);
}

struct WindowCase {
    std::string name;
    std::vector<std::string> arguments;
    // Real time, or --fast.
    std::vector<std::string> pace;
};

class LabCommandInAWindow : public ScratchFolderTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Both runs of a test share the scratch folder, so each must name its own trace or the second
    // would overwrite the first. For Fly the arguments read: lab fly --seconds 1.5 --to 2,6,1
    // --trace, the file, then extra.
    ProcessOutcome run(const std::vector<std::string>& extra, const std::string& trace) {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab"};
        argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        argv.insert(argv.end(), {"--trace", (root / trace).string()});
        argv.insert(argv.end(), extra.begin(), extra.end());
        return runProcess(argv, root);
    }
};

// The window and an offscreen picture take turns at the thread's drawing context.
TEST_P(LabCommandInAWindow, FliesTheSameAsWithoutAndTakesItsPictureBeside) {
    const ProcessOutcome headless = run({}, "headless.csv");
    const VirtualDisplay& display = VirtualDisplay::shared();
    if (!display.running()) GTEST_SKIP() << "no virtual display: " << display.reason();
    // One second falls inside even the shortest flight, Fly's 1.5 seconds.
    std::vector<std::string> window{
        "--window", "--close-at-end", "--screenshot", (root / "watched.png").string(), "--at", "1"};
    window.insert(window.end(), GetParam().pace.begin(), GetParam().pace.end());
    const ProcessOutcome watched = run(window, "watched.csv");
    // Compared with the headless status rather than with 0, so a flight that ends with another
    // status must still end the same way.
    ASSERT_EQ(watched.status, headless.status) << watched.err;
    EXPECT_EQ(withoutSpeed(watched.out), withoutSpeed(headless.out));
    // Two empty summaries would compare equal, so this makes sure there was text to compare; the
    // trace's size check does the same for the files.
    EXPECT_NE(withoutSpeed(headless.out), "");
    const std::string trace = read(root / "headless.csv");
    EXPECT_GT(trace.size(), 1000U);
    EXPECT_EQ(read(root / "watched.csv"), trace);
    EXPECT_GT(fs::file_size(root / "watched.png"), 0U);
}

INSTANTIATE_TEST_SUITE_P(Commands, LabCommandInAWindow,
                         ::testing::Values(WindowCase{"Fly", {"fly", "--seconds", "1.5", "--to", "2,6,1"}, {}},
                                           WindowCase{"Circuit", {"circuit", "--seconds", "3"}, {"--fast"}},
                                           WindowCase{"Maze", {"maze", "--seconds", "8"}, {"--fast"}}),
                         caseName);

// Restores a variable of the environment when the test ends.
class UnsetVariable {
public:
    // The value is copied before unsetenv, since the pointer from getenv may not survive a change
    // to the environment.
    explicit UnsetVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) value_ = value;
        unsetenv(name);
    }
    ~UnsetVariable() {
        // A variable that was not set stays unset, while one set to an empty string comes back
        // empty: the optional tells the two apart.
        if (value_) setenv(name_, value_->c_str(), 1);
    }
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> value_;
};

class LabWindowWithoutADisplay : public ScratchFolderTest {};

TEST_F(LabWindowWithoutADisplay, SaysWhyAndFails) {
    // Both guards live to the end of the test body, so the variables stay unset through the loop's
    // three runs.
    const UnsetVariable x11("DISPLAY");
    const UnsetVariable wayland("WAYLAND_DISPLAY");
    for (const char* command : {"fly", "circuit", "maze"}) {
        const ProcessOutcome o = runProcess({OUTPOST_BINARY, "lab", command, "--seconds", "1", "--window"}, root);
        EXPECT_EQ(o.status, 1) << command;
        EXPECT_NE(o.err.find("cannot open a window, which --window needs: no display"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "") << command;
    }
}

}  // namespace
}  // namespace outpost::testing
