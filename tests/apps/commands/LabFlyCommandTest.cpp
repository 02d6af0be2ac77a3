// `outpost lab fly` run as a user would run it: a child process, its output and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.hpp"

namespace {

namespace fs = std::filesystem;

// Starts the built program as a child process and judges `lab fly` by what a user gets: its
// printed summary, its exit status and the trace file it leaves. Most tests go through run, which
// passes one string of arguments to a shell and keeps standard output alone. The refusal test
// hands an argument list to runProcess instead, because it has to read standard error.
// Expectations that repeat with different input sit in tables, which one test walks row by row.
// Tests that write files put them in the temporary directory and remove them again.
struct Outcome {
    // Stays -1 unless the child ended by exiting, so a killed child cannot match an expected
    // status of 0 or more.
    int status = -1;
    std::string out;
};

Outcome run(const std::string& arguments) {
    // The shell splits the string at spaces, so arguments holding spaces or shell characters would
    // need quoting by the caller. Standard error is dropped here, which leaves out as pure JSON
    // when --json is given.
    const std::string command = std::string(OUTPOST_BINARY) + " lab fly " + arguments + " 2>/dev/null";
    // pclose as the deleter closes the stream if growing the string below throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    Outcome o;
    char buffer[4096];
    // Reads until fread returns 0, that is to the end of the output. Closing earlier could cut off
    // a child that is still writing.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        o.out.append(buffer, n);
    // release gives up ownership first, so the deleter does not close the stream a second time.
    // pclose also waits for the child and is the source of its status.
    const int status = pclose(pipe.release());
    // The wait status packs more than the exit code, so it has to be unpacked: on Linux an exit
    // with 1 arrives as 256 and becomes 1 here.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

TEST(LabFlyCommand, PrintsTheSummaryAsJson) {
    // Settling for 25 of the 30 seconds keeps the trip to the point out of the errors, so the
    // limits below judge the last 5 seconds of holding it.
    const Outcome o = run("--to 8,6,6 --seconds 30 --settle 25 --json");
    ASSERT_EQ(o.status, 0);
    const auto summary = nlohmann::json::parse(o.out);
    ASSERT_EQ(summary["final_position"].size(), 3u);
    EXPECT_NEAR(summary["final_position"][0].get<double>(), 8.0, 0.3);
    EXPECT_LE(summary["max_error"].get<double>(), 0.3);
    // A root mean square cannot exceed the largest of the values it is made from, so this holds
    // however well the drone flies.
    EXPECT_LE(summary["rms_error"].get<double>(), summary["max_error"].get<double>());
    EXPECT_LT(summary["max_heading_error"].get<double>(), 0.05);
    EXPECT_FALSE(summary["touched_ground"].get<bool>());
    EXPECT_GT(summary["sim_seconds_per_wall_second"].get<double>(), 1.0);
}

// A flight's JSON summary with when it came to stay near its point, or null when it did not.
struct JsonCase {
    const char* arguments;
    std::optional<double> reachedFrom;  // nullopt: reached_at is null
    // Read only when reachedFrom is set, which is why the row that expects null leaves it out.
    double reachedBy = 0.0;
};

// The two numbers bracket reached_at in seconds: the first row accepts any time from 1 to 10 of
// its 12 seconds. A lower bound above zero also catches a flight reported as settled from its very
// start.
const JsonCase kJsonCases[] = {
    {"--seconds 12", 1.0, 10.0},                 // sags at first, then climbs back and holds
    {"--to 8,6,6 --seconds 30", 1.0, 20.0},      // flies there and stays
    {"--to 200,5,0 --seconds 3", std::nullopt},  // far too far for the time
};

TEST(LabFlyCommand, JsonSaysWhenTheDroneCameToStayAndThatEverythingWasFinite) {
    for (const JsonCase& c : kJsonCases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = run(std::string(c.arguments) + " --json");
        ASSERT_EQ(o.status, 0);
        const auto summary = nlohmann::json::parse(o.out);
        // at throws on a missing key, which fails the test, so a renamed field cannot pass for
        // null or false.
        EXPECT_TRUE(summary.at("all_finite").get<bool>());
        const auto& reached = summary.at("reached_at");
        // A null has no time to compare, so the row ends here; get<double> on it would throw.
        if (!c.reachedFrom) {
            EXPECT_TRUE(reached.is_null());
            continue;
        }
        ASSERT_TRUE(reached.is_number());
        EXPECT_GE(reached.get<double>(), *c.reachedFrom);
        EXPECT_LE(reached.get<double>(), c.reachedBy);
    }
}

TEST(LabFlyCommand, PrintsAShortSummary) {
    const Outcome o = run("--seconds 12 --seed 3");
    ASSERT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("final position: "), std::string::npos);
    EXPECT_NE(o.out.find("touched the ground: no"), std::string::npos);
    EXPECT_NE(o.out.find("stays within 0.5 m of the held point from: "), std::string::npos);
    // "never" is what the summary prints in place of a time when the drone does not stay near its
    // point, so it must appear nowhere in this flight's output.
    EXPECT_EQ(o.out.find("never"), std::string::npos);
    EXPECT_NE(o.out.find("every reading, command and position finite: yes"), std::string::npos);
    EXPECT_NE(o.out.find("simulated seconds per wall second: "), std::string::npos);
}

TEST(LabFlyCommand, TracesEveryPhysicsStep) {
    const fs::path trace = fs::temp_directory_path() / "outpost-lab-fly-trace.csv";
    const Outcome o = run("--seconds 2 --trace " + trace.string());
    ASSERT_EQ(o.status, 0);
    std::ifstream in(trace);
    std::string line;
    // Takes the header off first, so the loop below counts data rows alone.
    std::getline(in, line);
    EXPECT_EQ(line, "time,x,y,z,heading,pV1,pV2,pO1,pO2,held_x,held_y,held_z");
    int rows = 0;
    while (std::getline(in, line))
        ++rows;
    // 100 rows for 2 seconds means 50 steps a second, or 0.02 s a step.
    EXPECT_EQ(rows, 100);
    fs::remove(trace);
}

TEST(LabFlyCommand, SummarySaysNeverWhenTheDroneEndsAwayFromItsPoint) {
    const Outcome o = run("--to 200,5,0 --seconds 3");
    ASSERT_EQ(o.status, 0);
    // The line end belongs to the searched text, so "never" has to be the whole value and not the
    // start of a longer one.
    EXPECT_NE(o.out.find("stays within 0.5 m of the held point from: never\n"), std::string::npos);
    // Without --settle a flight this short counts its second half, not steps after its end.
    EXPECT_NE(o.out.find("largest distance from 1.5 s: "), std::string::npos);
}

TEST(LabFlyCommand, AFlightWhoseNumbersOverflowSaysSoAndFails) {
    // 3e38 still fits a float, whose largest value is about 3.4e38, so the point is accepted and
    // the flight starts; it is the arithmetic on it that overflows. 1e39 does not fit and is
    // refused with status 2 in the table further down.
    const Outcome json = run("--to 3e38,5,0 --seconds 3 --json");
    EXPECT_EQ(json.status, 1);
    const auto summary = nlohmann::json::parse(json.out);
    EXPECT_FALSE(summary.at("all_finite").get<bool>());
    // An error that could not be computed may be null or a huge number, but not 0, which would
    // read as a perfect flight. is_number comes first because get<double> on null throws.
    EXPECT_FALSE(summary.at("max_error").is_number() && summary.at("max_error").get<double>() == 0.0);
    const Outcome text = run("--to 3e38,5,0 --seconds 3");
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("every reading, command and position finite: no"), std::string::npos);
    EXPECT_EQ(text.out.find("largest distance from 1.5 s: 0 m"), std::string::npos);
}

// "h/100" as the shortest decimal, such as "0.1" for 10 or "2" for 200.
std::string hundredths(int h) {
    // Integer arithmetic keeps rounding out of the expected text. For 198: 198 / 100 gives "1",
    // 198 % 100 / 10 adds ".9" and 198 % 10 adds "8", making "1.98". For 30 the last digit is 0
    // and is dropped, making "0.3". The argument must not be negative.
    std::string text = std::to_string(h / 100);
    if (h % 100 == 0) return text;
    text += '.' + std::to_string(h % 100 / 10);
    if (h % 10 != 0) text += std::to_string(h % 10);
    return text;
}

TEST(LabFlyCommand, TraceTimeIsTheStepCountTimesTheStep) {
    const fs::path trace = fs::temp_directory_path() / "outpost-lab-fly-trace-times.csv";
    ASSERT_EQ(run("--seconds 2 --trace " + trace.string()).status, 0);
    std::ifstream in(trace);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> times;
    while (std::getline(in, line))
        times.push_back(line.substr(0, line.find(',')));
    // Removed before the size check, which would leave the test early and the file behind.
    fs::remove(trace);
    ASSERT_EQ(times.size(), 100u);
    // Written out by hand, so these rows do not depend on hundredths being right. Adding 0.02 up
    // step by step would gather rounding error and could print 0.3 or 0.7 with stray digits.
    const std::pair<std::size_t, const char*> kTimes[] = {{0, "0"},    {5, "0.1"}, {15, "0.3"},
                                                          {35, "0.7"}, {50, "1"},  {99, "1.98"}};
    for (const auto& [step, text] : kTimes)
        EXPECT_EQ(times[step], text) << "step " << step;
    // A step is two hundredths of a second, so step 15 is hundredths(30), "0.3".
    for (std::size_t step = 0; step < times.size(); ++step)
        EXPECT_EQ(times[step], hundredths(2 * static_cast<int>(step))) << "step " << step;
}

// A command line that must be refused before anything flies: its exit status and a piece of
// what it says on standard error. When config is set it is written to drone.toml in a scratch
// folder, which the arguments name.
struct RefusedCase {
    // Holds at least two entries, because the trace message below reads the first two.
    std::vector<std::string> args;
    const char* config;
    int status;
    const char* says;
};

const RefusedCase kRefused[] = {
    {{"--to", "1,2"}, nullptr, 2, "points are written X,Y,Z"},
    {{"--to", "NaN,5,0"}, nullptr, 2, "three finite numbers"},
    {{"--to", "1e39,5,0"}, nullptr, 2, "three finite numbers"},
    {{"--look", "0,Infinity,0"}, nullptr, 2, "three finite numbers"},
    {{"--seconds", "nan"}, nullptr, 2, "--seconds must be a number from one frame (1/60 s) to 864000"},
    {{"--seconds", "1e18"}, nullptr, 2, "--seconds must be a number from one frame (1/60 s) to 864000"},
    {{"--seconds", "1e400"}, nullptr, 2, "--seconds must be a number from one frame (1/60 s) to 864000"},
    {{"--seconds", "864001"}, nullptr, 2, "--seconds must be a number from one frame (1/60 s) to 864000"},
    {{"--seconds", "0"}, nullptr, 2, "--seconds must be a number from one frame"},
    {{"--seconds", "0.005"}, nullptr, 2, "--seconds must be a number from one frame"},
    {{"--seconds", "5", "--settle", "5"}, nullptr, 2, "--settle must be a number from 0 up to"},
    {{"--seconds", "5", "--settle", "9"}, nullptr, 2, "--settle must be a number from 0 up to"},
    {{"--settle", "nan"}, nullptr, 2, "--settle must be a number from 0 up to"},
    {{"--settle", "inf"}, nullptr, 2, "--settle must be a number from 0 up to"},
    {{"--settle", "-1"}, nullptr, 2, "--settle must be a number from 0 up to"},
    {{"--seed", "0x10"}, nullptr, 2, "a whole decimal number is expected"},
    {{"--config", "/nonexistent/drone.toml"}, nullptr, 2, "not a readable file"},
    {{"--config", "."}, nullptr, 2, "not a readable file"},
    {{"--config", "drone.toml"}, "drone = 5\n", 2, "drone.toml, line 1: drone must be a table"},
    {{"--config", "drone.toml"}, "[Drone]\nmass = 1\n", 2, "drone.toml, line 1: unknown key or table Drone"},
    {{"--config", "drone.toml"}, "mass = 1\n[drone]\n", 2, "drone.toml, line 1: unknown key or table mass"},
    {{"--config", "drone.toml"}, "[drone]\nmas = 1\n", 2, "drone.toml, line 2: unknown key drone.mas"},
    {{"--config", "drone.toml"}, "[drone]\nmass = nan\n", 2, "line 2: drone.mass must be a number from 0.01 to 1000"},
    {{"--config", "drone.toml"}, "[drone]\ndrag = inf\n", 2, "line 2: drone.drag must be a number from 0 to 100"},
    {{"--config", "drone.toml"}, "[drone]\n\nmass = 1e39\n", 2, "line 3: drone.mass must be a number"},
    {{"--config", "drone.toml"}, "[drone]\nbody_size = [1, 1e-4, 1]\n", 2, "line 2: drone.body_size must be"},
};

TEST(LabFlyCommand, RefusesBadTimesPointsAndConfigs) {
    std::string pattern = (fs::temp_directory_path() / "outpost-lab-fly-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so pattern must
    // be a writable string and is turned into a path only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path scratch = pattern;
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + (c.config ? std::string(": ") + c.config : ""));
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the child starts. Opening it also empties the file of the row before.
        if (c.config) std::ofstream(scratch / "drone.toml") << c.config;
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", "fly"};
        // Only the exact word drone.toml is replaced by its full path in the scratch folder; the
        // other arguments, "." among them, go through as written.
        for (const std::string& arg : c.args)
            argv.push_back(arg == "drone.toml" ? (scratch / arg).string() : arg);
        const auto o = outpost::testing::runProcess(argv, scratch);
        EXPECT_EQ(o.status, c.status);
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        // Nothing on standard output shows that no summary was printed before the refusal.
        EXPECT_EQ(o.out, "");
        EXPECT_LT(o.err.size(), 400u) << "a refusal is one short message";
    }
    fs::remove_all(scratch);
}

}  // namespace
