// `outpost lab circuit` run as a user would run it: a child process, its output, its trace and
// its exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/store/DesktopFolder.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/dataSaver.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

class LabCircuitCommand : public ScratchFolderTest {
protected:
    ProcessOutcome run(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", "circuit"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return runProcess(argv, root);
    }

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
    for (const auto& [key, value] : summary.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"all_finite", "fitness", "killed", "laps", "length", "max_deviation",
                                              "mean_deviation", "route_distance", "sim_seconds_per_wall_second",
                                              "speed_along_route"}));
    EXPECT_DOUBLE_EQ(summary["length"].get<double>(), 121.1911);
    EXPECT_FALSE(summary["killed"].get<bool>());
    EXPECT_TRUE(summary["all_finite"].get<bool>());
    EXPECT_GT(summary["route_distance"].get<double>(), 0.0);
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
        summaries[run_].erase("sim_seconds_per_wall_second");
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(summaries[0].dump(), summaries[1].dump());
    std::istringstream rows(traces[0]);
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line,
              "time,x,y,z,heading,pV1,pV2,pO1,pO2,route_x,route_y,route_z,looking_x,looking_y,looking_z,look_ahead");
    int count = 0;
    while (std::getline(rows, line))
        ++count;
    EXPECT_EQ(count, 1000) << "one row per physics step of 20 s";
}

TEST_F(LabCircuitCommand, FliesTheMarkersGiven) {
    const ProcessOutcome o = run({"--seconds", "20", "--markers", "0,6,0;10,6,0;10,6,10;0,6,10", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(o.out)["length"].get<double>(), 40.0);
}

TEST_F(LabCircuitCommand, RefusesMarkersItCannotFly) {
    for (const char* markers : {"0,6,0", "0,6,0;", "0,6,0;1,2", "0,6,0;nan,6,0", ""}) {
        SCOPED_TRACE(markers);
        const ProcessOutcome o = run({"--markers", markers, "--seconds", "5"});
        if (*markers == '\0') {
            EXPECT_EQ(o.status, 0) << "an empty list is the default circuit";
            continue;
        }
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("--markers takes two or more points"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

// Both laboratory flights take --gains the same way.
const char* const kFlights[] = {"circuit", "fly"};

TEST_F(LabCircuitCommand, AGainsFileThatIsNotThereStopsTheFlightWithTheReadersLine) {
    const fs::path gains = root / "runs" / "best.csv";
    for (const char* flight : kFlights) {
        SCOPED_TRACE(flight);
        const ProcessOutcome o =
            runProcess({OUTPOST_BINARY, "lab", flight, "--seconds", "5", "--gains", gains.string(), "--json"}, root);
        EXPECT_EQ(o.status, 1);
        EXPECT_NE(o.err.find("Check the filename, runs\\best- not found"), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(LabCircuitCommand, AStoredCopyOfTheDefaultGainsFliesAsTheDefaultsDo) {
    {
        TestWorld world;
        engine::Log log;
        const engine::DesktopFolder desktop(root, log);
        lab::tuning::dataSaver saver(desktop, "runs\\defaults", {});
        for (int k = 1; k <= 24; ++k)
            saver.attributes.push_back("Attr" + std::to_string(k));
        const std::vector<float> gains = lab::tuning::defaultGains();
        saver.addLine(gains);
        saver.addLine(std::vector<float>(gains.size(), 0.1f));
        ASSERT_TRUE(saver.saveOnFile());
    }
    for (const char* flight : kFlights) {
        SCOPED_TRACE(flight);
        nlohmann::json summaries[2];
        for (int stored = 0; stored < 2; ++stored) {
            std::vector<std::string> argv{OUTPOST_BINARY, "lab", flight, "--seconds", "30", "--json"};
            if (stored) argv.insert(argv.end(), {"--gains", (root / "runs" / "defaults.csv").string()});
            const ProcessOutcome o = runProcess(argv, root);
            ASSERT_EQ(o.status, 0) << o.err;
            summaries[stored] = nlohmann::json::parse(o.out);
            summaries[stored].erase("sim_seconds_per_wall_second");
        }
        EXPECT_EQ(summaries[0].dump(), summaries[1].dump());
    }
}

}  // namespace
}  // namespace outpost::testing
