// `outpost lab maze` run as a user would run it: a child process, its summary, its map and its
// exit status.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/cli/ExitCode.hpp"
#include "apps/commands/LabMazeCommand.hpp"
#include "lab/scenes/LabMaze.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

// Checks `lab maze` at two levels. The fixture's tests start the built program as a child process
// in a scratch folder and compare its exit status, its summary and the trace or map files it was
// told to write there. The tests at the end call parseMazeSize and mazeExitStatus directly, which
// covers endings that would be slow or hard to bring about in a real flight. A status of zero
// needs an exploration that ended by itself and also saw enough; the other endings have codes of
// their own.
class LabMazeCommand : public ScratchFolderTest {
protected:
    ProcessOutcome run(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", "maze"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return runProcess(argv, root);
    }

    static std::string read(const fs::path& file) {
        // Binary mode keeps every byte as it is, which the comparison of two images relies on. A
        // file that cannot be opened gives an empty string.
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The width and height of a PNG's header, or zeros when the file is no PNG.
    static std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& png) {
        static const std::string kSignature = "\x89PNG\r\n\x1a\n";
        // The first 24 bytes are the signature (8), the chunk's length (4), its type IHDR (4), the
        // width (4) and the height (4). The size is tested first, because compare throws when its
        // start lies past the end of the string.
        if (png.size() < 24 || png.compare(0, 8, kSignature) != 0 || png.compare(12, 4, "IHDR") != 0) return {0, 0};
        // PNG stores its numbers with the highest byte first, so each step shifts the earlier
        // bytes up by 8 bits: 00 00 04 1A becomes 0x41A, 1050. The cast to unsigned char keeps
        // bytes from 0x80 up from turning negative and setting the higher bits.
        const auto word = [&png](std::size_t at) {
            std::uint32_t v = 0;
            for (std::size_t k = 0; k < 4; ++k)
                v = v << 8 | static_cast<unsigned char>(png[at + k]);
            return v;
        };
        return {word(16), word(20)};
    }
};

TEST_F(LabMazeCommand, PrintsTheSummaryAsOneJsonObjectAndExitsZeroWhenFinished) {
    const ProcessOutcome o = run({"--maze", "2x2:10", "--seed", "1", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto summary = nlohmann::json::parse(o.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : summary.items())
        keys.push_back(key);
    // The parsed object keeps its keys sorted, so this list is alphabetical whatever order the
    // program prints. A field added to or dropped from the summary has to be changed here too.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"blocked_cells", "complete", "connections", "coverage", "distance_flown",
                                        "finished", "finished_at", "free_cells", "landed", "nodes", "reason",
                                        "sim_seconds_per_wall_second", "sweeps", "unobserved_cells", "wall_contacts"}));
    EXPECT_TRUE(summary["finished"].get<bool>());
    EXPECT_TRUE(summary["complete"].get<bool>());
    EXPECT_EQ(summary["reason"].get<std::string>(), "finished");
    EXPECT_GT(summary["finished_at"].get<double>(), 5.0);
    EXPECT_GE(summary["coverage"].get<double>(), 0.95);
    EXPECT_GT(summary["nodes"].get<int>(), 1);
    EXPECT_EQ(summary["wall_contacts"].get<int>(), 0);
    EXPECT_FALSE(summary["landed"].get<bool>());
}

TEST_F(LabMazeCommand, ExitsThreeWhenTheTimeRunsOutFirst) {
    const fs::path trace = root / "trace.csv";
    // 20 seconds are too few for the default maze, so the run ends at the time limit and still has
    // to print its summary and leave its trace.
    const ProcessOutcome o = run({"--seconds", "20", "--trace", trace.string()});
    ASSERT_EQ(o.status, apps::kExitMazeUnfinished) << o.err;
    EXPECT_NE(o.out.find("finished: no\nreason: time limit\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("coverage of the maze's free cells: "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("frames touching a wall: 0\n"), std::string::npos) << o.out;
    const std::string rows = read(trace);
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "time,x,y,z,heading,pV1,pV2,pO1,pO2,route_x,route_y,route_z,wall,floor");
    // The last row: no wall touched, and the floor not either.
    ASSERT_GT(rows.size(), 5u);
    // The five characters are the last two columns, wall and floor, with their commas and the line
    // end. The size check above keeps the subtraction from wrapping round on a short file.
    EXPECT_EQ(rows.substr(rows.size() - 5), ",0,0\n");
}

TEST_F(LabMazeCommand, ExitsFourSayingWhyWhenItFinishesHavingSeenTooLittle) {
    // Corridors of 5.5 can be built, as the least is 3, but the explorer cannot cover them. The
    // run therefore counts as finished and not complete, with "finished" still as its reason.
    const ProcessOutcome o = run({"--maze", "2x2:5.5", "--json"});
    ASSERT_EQ(o.status, apps::kExitMazeIncomplete) << o.err;
    const auto summary = nlohmann::json::parse(o.out);
    EXPECT_TRUE(summary["finished"].get<bool>());
    EXPECT_FALSE(summary["complete"].get<bool>());
    EXPECT_EQ(summary["reason"].get<std::string>(), "finished");
    // The text stops after "0.", which pins the share seen to less than one without fixing its
    // digits.
    EXPECT_NE(o.err.find("lab maze: the exploration finished having seen 0."), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("corridors 5.5 units wide are narrower than the explorer's node spacing admits"),
              std::string::npos)
        << o.err;
}

TEST_F(LabMazeCommand, DrawsTheMapAsAPngTheSameForTheSameSeed) {
    const fs::path first = root / "first.png";
    const fs::path second = root / "second.png";
    for (const fs::path& map : {first, second}) {
        // No seed is given, so both runs use the same default. The time runs out first, which
        // shows that an unfinished exploration draws its map as well.
        const ProcessOutcome o = run({"--maze", "10x10:10", "--seconds", "30", "--map", map.string()});
        ASSERT_EQ(o.status, apps::kExitMazeUnfinished) << o.err;
    }
    const std::string png = read(first);
    const auto [width, height] = pngSize(png);
    // 110 units of maze at nine pixels a unit, a border of thirty pixels and the scale bar's band.
    EXPECT_EQ(width, 1050u);
    // 110 units at 9 pixels are 990, and a border of 30 on both sides makes 1050; the 40 pixels
    // left over are the scale bar's band.
    EXPECT_EQ(height, 1090u);
    // Compares the files byte for byte, so a time stamp or any other varying data in the image
    // would fail here.
    EXPECT_EQ(png, read(second));
}

TEST_F(LabMazeCommand, RefusesMazesItCannotBuild) {
    // The sizes fail in different ways: no corridor, a width of zero, a corridor just under 3, no
    // width, a word for a number, too large a maze and a corridor that is not a number. That last
    // one needs care, because NaN compares false with every limit.
    for (const char* maze : {"3x3", "0x3:10", "3x3:2.9", "x3:10", "3x3:ten", "30x30:10", "3x3:nan"}) {
        const ProcessOutcome o = run({"--maze", maze});
        EXPECT_EQ(o.status, 2) << maze;
        EXPECT_NE(o.err.find("--maze takes WxH:C"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("corridors C at least 3 units wide"), std::string::npos) << o.err;
    }
}

TEST_F(LabMazeCommand, RefusesMoreDronesThanTheGridHasTicketsOrTheEntranceHasRoomFor) {
    const ProcessOutcome many = run({"--drones", "11"});
    EXPECT_EQ(many.status, apps::kExitRefused) << many.err;
    // Two drones are few enough in themselves; here it is the single narrow cell that has room for
    // just one.
    const ProcessOutcome cramped = run({"--maze", "1x1:3", "--drones", "2"});
    EXPECT_EQ(cramped.status, apps::kExitRefused) << cramped.err;
    EXPECT_NE(cramped.err.find("--drones 2 needs room for as many drones"), std::string::npos) << cramped.err;
    EXPECT_NE(cramped.err.find("this maze has room for 1"), std::string::npos) << cramped.err;
}

TEST(MazeSize, ReadsWidthHeightAndCorridor) {
    const auto size = apps::parseMazeSize("4x3:12.5");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 4);
    EXPECT_EQ(size->height, 3);
    // 12.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(size->corridor, 12.5f);
    // These two sizes lie on either side of the limit on how large a maze may be: with corridors
    // of 10, 20 cells across pass and 22 do not.
    EXPECT_TRUE(apps::parseMazeSize("20x20:10").has_value());
    EXPECT_FALSE(apps::parseMazeSize("22x20:10").has_value());
}

struct StatusCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    lab::scenes::MazeEnd end;
    bool complete;
    int status;
};

class MazeStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(MazeStatus, SaysHowTheExplorationEnded) {
    // mazeExitStatus is given just the ending and completeness; the other fields keep their
    // defaults.
    lab::scenes::LabMazeResult r;
    r.end = GetParam().end;
    r.complete = GetParam().complete;
    EXPECT_EQ(apps::mazeExitStatus(r), GetParam().status);
}

using lab::scenes::MazeEnd;
// Completeness decides the status when the exploration ended by itself, with everything finished
// or nothing reachable left. The last two rows set complete to true on purpose: running out of
// time or losing the drone must still give its own code and not kExitOk.
INSTANTIATE_TEST_SUITE_P(
    Ends, MazeStatus,
    ::testing::Values(StatusCase{"Complete", MazeEnd::Finished, true, apps::kExitOk},
                      StatusCase{"Incomplete", MazeEnd::Finished, false, apps::kExitMazeIncomplete},
                      StatusCase{"CompleteWithNothingReachableLeft", MazeEnd::NothingReachable, true, apps::kExitOk},
                      StatusCase{"NothingReachable", MazeEnd::NothingReachable, false, apps::kExitMazeIncomplete},
                      StatusCase{"TimeLimit", MazeEnd::TimeLimit, true, apps::kExitMazeUnfinished},
                      StatusCase{"DroneDown", MazeEnd::DroneDown, true, apps::kExitMazeDroneDown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outpost::testing
