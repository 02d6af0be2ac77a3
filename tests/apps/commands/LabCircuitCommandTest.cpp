// `outpost lab circuit` run as a user would run it: a child process, its output, its trace and
// its exit status.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/store/DesktopFolder.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/dataSaver.hpp"
#include "support/CaseNames.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

// Runs the circuit flight as a child process in the scratch folder and reads back the files it
// leaves there.
class LabCircuitCommand : public ScratchFolderTest {
protected:
    ProcessOutcome run(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", "circuit"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return runProcess(argv, root);
    }

    // Reads in binary so that traces are compared byte for byte. A file that cannot be opened
    // gives an empty string, so a test that compares two traces also has to look at what is in
    // them.
    std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LabCircuitCommand, PrintsTheSummaryAsOneJsonObject) {
    const ProcessOutcome o = run({"--seconds", "60", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto summary = nlohmann::json::parse(o.out);
    std::vector<std::string> keys;
    // nlohmann::json keeps an object's keys sorted, so the list below is alphabetical whatever
    // order the program printed them in.
    for (const auto& [key, value] : summary.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"all_finite", "fitness", "killed", "killed_at", "laps", "length",
                                              "max_deviation", "mean_deviation", "route_distance",
                                              "sim_seconds_per_wall_second", "speed_along_route"}));
    // The comparison allows only the last few bits of a double to differ, so the program must
    // print the length to exactly these four decimals.
    EXPECT_DOUBLE_EQ(summary["length"].get<double>(), 121.1911);
    EXPECT_FALSE(summary["killed"].get<bool>());
    EXPECT_TRUE(summary["killed_at"].is_null());
    EXPECT_TRUE(summary["all_finite"].get<bool>());
    EXPECT_GT(summary["route_distance"].get<double>(), 0.0);
    // With no kill the speed is taken over the full 60 s asked for. The tolerance leaves room for
    // the rounding of the printed figures.
    EXPECT_NEAR(summary["speed_along_route"].get<double>(), summary["route_distance"].get<double>() / 60.0, 1e-5);
}

TEST_F(LabCircuitCommand, TheSameSeedGivesTheSameTraceAndSummary) {
    std::string traces[2];
    nlohmann::json summaries[2];
    for (int run_ = 0; run_ < 2; ++run_) {
        const fs::path trace = root / ("trace" + std::to_string(run_) + ".csv");
        const ProcessOutcome o = run({"--seconds", "20", "--seed", "4", "--json", "--trace", trace.string()});
        ASSERT_EQ(o.status, 0) << o.err;
        traces[run_] = read(trace);
        summaries[run_] = nlohmann::json::parse(o.out);
        // This figure depends on how fast the machine ran, so it differs between runs of the same
        // flight and is dropped before the comparison.
        summaries[run_].erase("sim_seconds_per_wall_second");
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(summaries[0].dump(), summaries[1].dump());
    // Two empty traces would be equal as well. The header and the row count show that there was
    // something to compare.
    std::istringstream rows(traces[0]);
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line,
              "time,x,y,z,heading,pV1,pV2,pO1,pO2,route_x,route_y,route_z,looking_x,looking_y,looking_z,look_ahead");
    int count = 0;
    while (std::getline(rows, line))
        ++count;
    // 20 s in physics steps of 0.02 s make 1000 rows, the header having been read already.
    EXPECT_EQ(count, 1000) << "one row per physics step of 20 s";
}

TEST_F(LabCircuitCommand, FliesTheMarkersGiven) {
    const ProcessOutcome o = run({"--seconds", "20", "--markers", "0,6,0;10,6,0;10,6,10;0,6,10", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The markers are the corners of a square with sides of 10 m. The three legs between them make
    // 30 m and the leg back to the first marker closes the circuit at 40 m.
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(o.out)["length"].get<double>(), 40.0);
}

struct MarkersCase {
    const char* name;
    const char* markers;  // null: no --markers at all
    int status;
    const char* says;  // on standard error, when refused
};

// Takes run() from the command's fixture and adds the parameter, so each case gets a scratch
// folder too.
class LabCircuitMarkers : public LabCircuitCommand, public ::testing::WithParamInterface<MarkersCase> {};

TEST_P(LabCircuitMarkers, AreRefusedAtStartUnlessFiniteAndWithinTheirBounds) {
    const MarkersCase& c = GetParam();
    // One second of flight is enough, since a refusal comes before the flight and an accepted case
    // only has to stay finite.
    std::vector<std::string> args = {"--seconds", "1", "--json"};
    // A null pointer leaves the option out, while an empty string passes it with an empty value.
    // The first flies the default circuit and the second is refused.
    if (c.markers) args.insert(args.end(), {"--markers", c.markers});
    const ProcessOutcome o = run(args);
    EXPECT_EQ(o.status, c.status) << o.err;
    if (c.status == 0) {
        EXPECT_TRUE(nlohmann::json::parse(o.out)["all_finite"].get<bool>());
        return;
    }
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    // A refusal leaves standard output empty, so a reader of the JSON never gets half a summary.
    EXPECT_EQ(o.out, "");
}

// The bound of 10000 m is itself allowed. 1e39 does not fit a float and so counts as not finite,
// while 1e30 fits and is refused for its distance. In the long circuit each marker keeps the
// bound, but each of the four legs, the closing one included, is 20000 m times the square root of
// 2, or 28284 m, which adds up to 113137 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabCircuitMarkers,
    ::testing::Values(
        MarkersCase{"NoneIsTheDefaultCircuit", nullptr, 0, ""},
        MarkersCase{"GivenEmpty", "", 2, "marker 1 (\"\") is not three finite numbers"},
        MarkersCase{"ATrailingComma", "1,6,0,;10,6,0", 2, "marker 1 (\"1,6,0,\") is not three finite numbers"},
        MarkersCase{"AllAtOnePoint", "0,6,0;0,6,0", 2, "the markers all lie at one point"},
        MarkersCase{"OnTheBound", "0,6,0;10000,6,0;0,6,-10000", 0, ""},
        MarkersCase{"OnlyOne", "0,6,0", 2, "--markers takes two or more points"},
        MarkersCase{"AnEmptyOne", "0,6,0;", 2, "marker 2 (\"\") is not three finite numbers"},
        MarkersCase{"TwoCoordinates", "0,6,0;1,2", 2, "marker 2 (\"1,2\") is not three finite numbers"},
        MarkersCase{"NaN", "0,6,0;nan,6,0", 2, "marker 2 (\"nan,6,0\") is not three finite numbers"},
        MarkersCase{"Infinite", "0,6,0;5,6,0;0,6,-inf", 2, "marker 3 (\"0,6,-inf\") is not three finite numbers"},
        MarkersCase{"BeyondAFloat", "1e39,6,0;0,6,0", 2, "marker 1 (\"1e39,6,0\") is not three finite numbers"},
        MarkersCase{"JustBeyondTheBound", "0,6,0;10000.5,6,0", 2,
                    "marker 2 (10000.5,6,0) lies farther than 10000 m from the origin along x"},
        MarkersCase{"TenThousandKilometresDown", "0,6,0;40,6,0;0,-1e7,5", 2,
                    "marker 3 (0,-1E+07,5) lies farther than 10000 m from the origin along y"},
        MarkersCase{"FarBeyond", "0,6,0;20,6,1e30", 2,
                    "marker 2 (20,6,1E+30) lies farther than 10000 m from the origin along z"},
        MarkersCase{"ALongCircuit", "-1e4,6,-1e4;1e4,6,1e4;-1e4,6,-1e4;1e4,6,1e4", 2,
                    "the circuit through the markers is 113137 m long; a circuit may be at most 100000 m"}),
    testing::caseName);

// Puts the markers evenly on a circle at one height. Neighbours are about 0.63 m apart, so an
// order such as 0, 1, 10, 100, 1000 would add long chords and make the circuit far longer.
TEST_F(LabCircuitCommand, AThousandMarkersAndMoreAreFollowedInTheirOrder) {
    constexpr int kMarkers = 1005;
    constexpr double kRadius = 100.0;
    const double pi = std::acos(-1.0);
    std::string markers;
    for (int k = 0; k < kMarkers; ++k) {
        const double angle = 2.0 * pi * k / kMarkers;
        // No separator before the first marker: a leading one would make marker 1 empty, and that
        // is refused.
        if (k > 0) markers += ';';
        markers +=
            engine::formatDouble(kRadius * std::cos(angle)) + ",6," + engine::formatDouble(kRadius * std::sin(angle));
    }
    const ProcessOutcome o = run({"--markers", markers, "--seconds", "1", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The perimeter of a regular polygon, n times 2r sin(pi/n), here about 628.3 m. The test
    // accepts a difference of one percent, about 6.3 m.
    const double perimeter = kMarkers * 2.0 * kRadius * std::sin(pi / kMarkers);
    EXPECT_NEAR(nlohmann::json::parse(o.out)["length"].get<double>(), perimeter, perimeter / 100.0);
}

// Both laboratory flights take --gains the same way.
const char* const kFlights[] = {"circuit", "fly"};

TEST_F(LabCircuitCommand, AGainsFileThatIsNotThereIsRefusedBeforeTheFlight) {
    // The folder "runs" is not there either, so neither the file nor its parent exists.
    const fs::path gains = root / "runs" / "best.csv";
    for (const char* flight : kFlights) {
        SCOPED_TRACE(flight);
        const ProcessOutcome o =
            runProcess({OUTPOST_BINARY, "lab", flight, "--seconds", "5", "--gains", gains.string(), "--json"}, root);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("--gains: File does not exist: " + gains.string()), std::string::npos) << o.err;
        // No summary was printed, so the bad path was not replaced by the default gains.
        EXPECT_EQ(o.out, "");
    }
}

// Gains of nothing: the drone drops from its start, 3 m up, below the height the optimisers
// kill at.
TEST_F(LabCircuitCommand, AKilledDroneEndsTheFlightWithTheFiguresOfTheKill) {
    {
        TestWorld world;
        engine::Log log;
        const engine::DesktopFolder desktop(root, log);
        std::vector<std::string> columns;
        for (int k = 1; k <= 24; ++k)
            columns.push_back("Attr" + std::to_string(k));
        // The name has a backslash and no extension, and the flight below reads the same file as
        // runs/nothing.csv under root.
        lab::tuning::dataSaver saver(desktop, "runs\\nothing", columns);
        // The gains are the first row. The second is not flown as gains: the test of the default
        // gains stores the same row of 0.1 and must still match a flight without a file.
        saver.addLine(std::vector<float>(24, 0.0f));
        saver.addLine(std::vector<float>(24, 0.1f));
        ASSERT_TRUE(saver.saveOnFile());
    }
    nlohmann::json summaries[2];
    std::string traces[2];
    // Both times are far longer than the fall, so if the flight really ends at the kill, its
    // summary and trace cannot depend on which was asked for.
    const char* seconds[] = {"30", "60"};
    for (int k = 0; k < 2; ++k) {
        const fs::path trace = root / ("trace" + std::to_string(k) + ".csv");
        const ProcessOutcome o = run({"--seconds", seconds[k], "--gains", (root / "runs" / "nothing.csv").string(),
                                      "--json", "--trace", trace.string()});
        ASSERT_EQ(o.status, 0) << o.err;
        summaries[k] = nlohmann::json::parse(o.out);
        // Dropped because it varies with the machine, while the rest of the summary must match
        // exactly.
        summaries[k].erase("sim_seconds_per_wall_second");
        traces[k] = read(trace);
    }
    const nlohmann::json& s = summaries[0];
    ASSERT_TRUE(s["killed"].get<bool>());
    const double killedAt = s["killed_at"].get<double>();
    EXPECT_GT(killedAt, 0.0);
    // A free fall of 3 m at 9.81 m/s² takes about 0.78 s, so two seconds leave ample room.
    EXPECT_LT(killedAt, 2.0);
    EXPECT_TRUE(s["all_finite"].get<bool>());
    // The speed is taken over the time flown until the kill, not over the 30 s asked for.
    EXPECT_NEAR(s["speed_along_route"].get<double>(), s["route_distance"].get<double>() / killedAt, 1e-5);
    EXPECT_EQ(summaries[1].dump(), s.dump()) << "nothing after the kill counts";
    EXPECT_EQ(traces[1], traces[0]);
    // The trace ends with a newline, so the search starts one character before it and finds the
    // newline in front of the last row. In "h\n1\n2\n", of size 6, it starts at 4, finds 3, and
    // the row begins at 4. stod then reads the time and stops at the first comma.
    const std::size_t lastRow = traces[0].rfind('\n', traces[0].size() - 2) + 1;
    // A row has the time its step starts; the frame of the kill ends with the last whole step.
    EXPECT_NEAR(std::stod(traces[0].substr(lastRow)) + 0.02, killedAt, 1.0 / 60.0) << "the trace ends at the kill";
}

TEST_F(LabCircuitCommand, AStoredCopyOfTheDefaultGainsFliesAsTheDefaultsDo) {
    {
        TestWorld world;
        engine::Log log;
        const engine::DesktopFolder desktop(root, log);
        // This saver starts with no columns and gets them through its attributes before any line
        // is added, where the test above gives them to the constructor.
        lab::tuning::dataSaver saver(desktop, "runs\\defaults", {});
        for (int k = 1; k <= 24; ++k)
            saver.attributes.push_back("Attr" + std::to_string(k));
        const std::vector<float> gains = lab::tuning::defaultGains();
        saver.addLine(gains);
        // The second row is as long as the gains, so both rows fill the same columns.
        saver.addLine(std::vector<float>(gains.size(), 0.1f));
        ASSERT_TRUE(saver.saveOnFile());
    }
    for (const char* flight : kFlights) {
        SCOPED_TRACE(flight);
        nlohmann::json summaries[2];
        // The first pass flies without --gains and the second with the stored file. Everything
        // else on the command line is the same.
        for (int stored = 0; stored < 2; ++stored) {
            std::vector<std::string> argv{OUTPOST_BINARY, "lab", flight, "--seconds", "30", "--json"};
            if (stored) argv.insert(argv.end(), {"--gains", (root / "runs" / "defaults.csv").string()});
            const ProcessOutcome o = runProcess(argv, root);
            ASSERT_EQ(o.status, 0) << o.err;
            summaries[stored] = nlohmann::json::parse(o.out);
            summaries[stored].erase("sim_seconds_per_wall_second");
        }
        // The figures are compared as text, with no tolerance, so the gains have to come through
        // the file without a loss that shows in the flight.
        EXPECT_EQ(summaries[0].dump(), summaries[1].dump());
    }
}

}  // namespace
}  // namespace outpost::testing
