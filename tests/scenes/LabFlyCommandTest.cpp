// `outpost lab fly` run as a user would run it: a child process, its output and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The -1 stands apart from exit statuses, which run from 0 to 255.
struct Outcome {
    int status = -1;
    std::string out;
};

Outcome run(const std::string& arguments) {
    const std::string command = std::string(OUTPOST_BINARY) + " lab fly " + arguments + " 2>/dev/null";
    // The deleter closes the pipe if an append throws during the read. On the normal path
    // release() hands the pointer to the explicit pclose below, so the stream is closed once and
    // its wait status can be kept.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    Outcome o;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        o.out.append(buffer, n);
    const int status = pclose(pipe.release());
    // pclose answers a wait status, not an exit code: exit 2 arrives as 512 on Linux, and
    // WEXITSTATUS turns it back into 2.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

TEST(LabFlyCommand, PrintsTheSummaryAsJson) {
    const Outcome o = run("--to 8,6,6 --seconds 30 --settle 25 --json");
    ASSERT_EQ(o.status, 0);
    const auto summary = nlohmann::json::parse(o.out);
    ASSERT_EQ(summary["final_position"].size(), 3u);
    EXPECT_NEAR(summary["final_position"][0].get<double>(), 8.0, 0.3);
    EXPECT_LE(summary["max_error"].get<double>(), 0.3);
    // A root mean square cannot exceed the largest value it is taken over, so this holds for any
    // flight, whatever its tolerance.
    EXPECT_LE(summary["rms_error"].get<double>(), summary["max_error"].get<double>());
    EXPECT_LT(summary["max_heading_error"].get<double>(), 0.05);
    EXPECT_FALSE(summary["touched_ground"].get<bool>());
    EXPECT_GT(summary["sim_seconds_per_wall_second"].get<double>(), 1.0);
}

TEST(LabFlyCommand, PrintsAShortSummary) {
    const Outcome o = run("--seconds 12 --seed 3");
    ASSERT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("final position: "), std::string::npos);
    EXPECT_NE(o.out.find("touched the ground: no"), std::string::npos);
    EXPECT_NE(o.out.find("simulated seconds per wall second: "), std::string::npos);
}

TEST(LabFlyCommand, TracesEveryPhysicsStep) {
    const fs::path trace = fs::temp_directory_path() / "outpost-lab-fly-trace.csv";
    const Outcome o = run("--seconds 2 --trace " + trace.string());
    ASSERT_EQ(o.status, 0);
    std::ifstream in(trace);
    std::string line;
    // The heading is taken off first, so the loop below counts data rows alone.
    std::getline(in, line);
    EXPECT_EQ(line, "time,x,y,z,heading,pV1,pV2,pO1,pO2,held_x,held_y,held_z");
    int rows = 0;
    while (std::getline(in, line))
        ++rows;
    // Two simulated seconds at 50 steps a second, 0.02 s each, make 100 rows.
    EXPECT_EQ(rows, 100);
    fs::remove(trace);
}

TEST(LabFlyCommand, RefusesABadPointOrConfig) {
    // A target needs three coordinates, and this one has two.
    EXPECT_NE(run("--to 1,2").status, 0);
    EXPECT_NE(run("--config /nonexistent/drone.toml").status, 0);
}

}  // namespace
