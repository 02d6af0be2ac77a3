/*
 * Runs a configReader through the first frame of a drone whose world uses a scratch desktop
 * folder, and checks which gains reach the controller. The file has to be written before
 * startDrone(), because the reading happens in the single frame which that runs. The world's log
 * then tells how far the reader came: the path it asked for, followed by success or by the reason
 * for giving up.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LabDrone.hpp"
#include "LabFolderTest.hpp"
#include "lab/tuning/configReader.hpp"
#include "lab/tuning/dataSaver.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::tuning::test {
namespace {

// A twiddle snapshot: attribute names Attr1 .. AttrN, the genes 0.5, 1.5, ... and their steps.
std::vector<float> snapshot(const engine::DesktopFolder& desktop, std::size_t genes) {
    std::vector<std::string> names;
    std::vector<float> values;
    for (std::size_t i = 0; i < genes; ++i) {
        names.push_back("Attr" + std::to_string(i + 1));
        values.push_back(static_cast<float>(i) + 0.5f);
    }
    // Written with the real saver, so the reader meets the format that the optimisers leave. Only
    // the genes are returned, since the row of 0.1 steps must not reach the controller.
    dataSaver saver(desktop, R"(runs\best)", names);
    saver.addLine(values);
    saver.addLine(std::vector<float>(genes, 0.1f));
    EXPECT_TRUE(saver.saveOnFile());
    return values;
}

class ConfigReaderTest : public LabFolderTest {
protected:
    // A drone whose configuration reader asks for runs\best, after its first frame.
    configReader& startDrone() {
        drone.emplace(engine::WorldOptions{.desktopFolder = root});
        auto& reader = drone->body.addComponent<configReader>();
        // Set between adding the component and the first step, in time for the frame that reads
        // them; the two names join to runs\best.
        reader.readFile = true;
        reader.folder = "runs";
        reader.PathFileToRead = "best";
        drone->step();
        return reader;
    }
    [[nodiscard]] std::vector<std::string> logged() const {
        std::vector<std::string> texts;
        for (const engine::LogLine& line : drone->world.log().lines())
            texts.push_back(line.text);
        return texts;
    }

    // Empty until a test has its files ready. The reader returned by startDrone() lives in this
    // drone's world and goes with it.
    std::optional<LabDrone> drone;
};

TEST_F(ConfigReaderTest, AFoundFileGivesTheControllerItsFirstRow) {
    const std::vector<float> gains = snapshot(*desktop, 24);
    const configReader& reader = startDrone();
    EXPECT_EQ(logged(), (std::vector<std::string>{R"(runs\best)", "file readed"}));
    expectCarries(drone->controller, gains);
    EXPECT_TRUE(reader.applied());
    // The request is cleared once it is handled, here and after a refusal, so it is not left
    // standing for later frames.
    EXPECT_FALSE(reader.readFile);
}

// The number of lines tells the failures apart: a missing file logs the path and the not-found
// line, while an unreadable one has a third line between them.
struct RefusedCase {
    const char* name;
    const char* file;  // nullptr: none; "24" or "23": a snapshot of that many genes
    std::size_t lines;
    const char* last;
};

class RefusedFile : public ConfigReaderTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFile, LeavesTheDroneWithoutGains) {
    const RefusedCase& c = GetParam();
    // Compared as a string_view because == on two char pointers would compare addresses.
    if (c.file && std::string_view(c.file) == "23") {
        snapshot(*desktop, 23);
    } else if (c.file) {
        put("runs/best.csv", c.file);
    }
    const configReader& reader = startDrone();
    const std::vector<std::string> lines = logged();
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.front(), R"(runs\best)");
    EXPECT_EQ(lines.back(), c.last);
    expectNoGains(drone->controller);
    EXPECT_FALSE(reader.applied());
    EXPECT_FALSE(reader.readFile);
}

constexpr const char* kNotFound = R"(Check the filename, runs\best- not found)";

// The file with 23 gains reads well and fails only on its length, so its last line is the refusal
// and "file readed" is not logged.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedFile,
    ::testing::Values(RefusedCase{"Missing", nullptr, 2, kNotFound},
                      RefusedCase{"Unreadable", "Attr1, \n0.5, \n", 3, kNotFound},
                      RefusedCase{"TwentyThreeGains", "23", 2,
                                  "gain vector refused: it holds 23 values, a tuning needs 24; no gains applied"}),
    outpost::testing::caseName);

TEST_F(ConfigReaderTest, NotAskedToReadItDoesNothingAndTheControllerMakesNoGains) {
    // A good file is present, so only the unset readFile keeps it from being used.
    snapshot(*desktop, 24);
    drone.emplace(engine::WorldOptions{.desktopFolder = root});
    const configReader& reader = drone->body.addComponent<configReader>();
    drone->step();
    EXPECT_TRUE(logged().empty());
    // Even after a frame the controller does not fall back on its built-in gains.
    expectNoGains(drone->controller);
    EXPECT_FALSE(reader.applied());
}

}  // namespace
}  // namespace outpost::lab::tuning::test
