// --screenshot on the laboratory's flights and on a played level, run as a user would run it: the
// picture it writes and the run it leaves as it was.

#include "apps/window/Screenshot.hpp"

#include <cairo.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "render/OffscreenRenderer.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

class ScreenshotCommand : public ScratchFolderTest {
protected:
    void SetUp() override {
        // This override replaces the base's SetUp, so the base has to be called by hand, and
        // first, before a skip can return.
        ScratchFolderTest::SetUp();
        // The one-pixel renderer is only a probe for a drawing context and is gone after this
        // statement. A skip in SetUp keeps the test body from running.
        if (auto renderer = render::OffscreenRenderer::create(1, 1); !renderer)
            GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
    }

    // Length and seed are fixed here so that two runs of a command differ only in the arguments a
    // test adds at the end.
    ProcessOutcome fly(const std::vector<std::string>& arguments, const std::string& command = "fly") {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", command, "--seconds", "6", "--seed", "3"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return runProcess(argv, root);
    }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The laboratory's commands, with the exit status of their run (the maze is not explored in six
// seconds); a flight in the open shows the default sky in the picture's top left corner and
// the drone in its middle, the maze its walls around the drone.
struct Pictured {
    const char* command;
    int status;
    // Chooses which pixel checks apply: walls in front of the sky, or open sky and the drone.
    bool inMaze;
};

class ScreenshotOf : public ScreenshotCommand, public ::testing::WithParamInterface<Pictured> {};

TEST_P(ScreenshotOf, WritesThePictureAndLeavesTheFlightByteForByteAsItWas) {
    const Pictured& c = GetParam();
    const fs::path plain = root / "plain.csv";
    const fs::path pictured = root / "pictured.csv";
    const fs::path picture = root / "fly.png";
    // The run without a picture gives the reference trace; the second run repeats it with the
    // picture taken at 3 of the 6 seconds.
    const ProcessOutcome without = fly({"--trace", plain.string()}, c.command);
    ASSERT_EQ(without.status, c.status) << without.err;
    const ProcessOutcome with = fly(
        {"--trace", pictured.string(), "--screenshot", picture.string(), "--at", "3", "--size", "320x180"}, c.command);
    ASSERT_EQ(with.status, c.status) << with.err;
    EXPECT_EQ(read(plain), read(pictured));

    // The deleter frees the surface also when an ASSERT below leaves the test early.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(picture.c_str()), &cairo_surface_destroy);
    // Cairo reports a missing or unreadable file through the surface's status, not a null pointer,
    // so this must pass before the pixels are read.
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 320);
    EXPECT_EQ(cairo_image_surface_get_height(png.get()), 180);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png.get()));
    // Cairo gives the stride in bytes and may pad rows, so rows are stepped by stride, not width.
    // Divided by 4 it counts 32-bit pixels: an unpadded row of 320 pixels has 1280 bytes and a
    // stride of 320 here.
    const int stride = cairo_image_surface_get_stride(png.get()) / 4;
    // The mask drops the top byte and leaves red, green and blue as 0xRRGGBB, so kSky is red 0x87,
    // green 0xb2, blue 0xeb.
    auto at = [&](int x, int y) { return pixels[y * stride + x] & 0xffffffu; };
    constexpr std::uint32_t kSky = 0x87b2ebu;
    // Ten rows above the bottom edge, near the left: the colour the wall and the drone are told
    // apart from.
    const std::uint32_t ground = at(20, 170);
    if (c.inMaze) {
        EXPECT_NE(at(0, 0), kSky) << "a wall on the left";
        EXPECT_NE(at(300, 10), kSky) << "a wall ahead on the right";
        EXPECT_NE(at(300, 10), ground) << "the wall ahead is in its own light";
    } else {
        EXPECT_EQ(at(0, 0), kSky);
        EXPECT_NE(at(160, 90), ground) << "the drone differs from the ground";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ScreenshotOf,
                         ::testing::Values(Pictured{"fly", 0, false}, Pictured{"circuit", 0, false},
                                           Pictured{"maze", 3, true}),
                         [](const auto& info) { return std::string(info.param.command); });

// A bot-played level gives the same summary with and without a picture of its play scene,
// which holds a camera and lights of its own.
TEST_F(ScreenshotCommand, APlayedLevelEndsAsItWouldWithoutAPicture) {
    const fs::path picture = root / "play.png";
    std::string summaries[2];
    for (int run = 0; run < 2; ++run) {
        // Each run has its own data folder, named 0 or 1, so nothing the first one stores reaches
        // the second. Seed and clock are fixed, which leaves the picture as the only intended
        // difference.
        std::vector<std::string> argv{OUTPOST_BINARY,
                                      "play",
                                      "--data",
                                      (root / std::to_string(run)).string(),
                                      "--level",
                                      "1",
                                      "--bot",
                                      "--seed",
                                      "2",
                                      "--clock",
                                      "2026-12-23T10:00:00Z"};
        if (run == 1) argv.insert(argv.end(), {"--screenshot", picture.string(), "--at", "8", "--size", "64x48"});
        const ProcessOutcome o = runProcess(argv, root);
        ASSERT_EQ(o.status, 0) << o.err;
        summaries[run] = o.out;
    }
    // Holds the whole output to be equal, so asking for a picture must not add a line to it
    // either.
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_TRUE(fs::is_regular_file(picture));
}

// A picture that was asked for but never taken turns the run's status into 1, even though the
// level itself was played to its end.
TEST_F(ScreenshotCommand, APictureAfterTheLevelEndedIsNotTakenAndFailsTheRun) {
    const ProcessOutcome o =
        runProcess({OUTPOST_BINARY, "play", "--data", (root / "data").string(), "--level", "1", "--bot", "--seed", "2",
                    "--screenshot", (root / "late.png").string(), "--at", "150"},
                   root);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("play: the run ended before --at; no picture was taken"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(root / "late.png"));
}

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
};

class ScreenshotRefuses : public ScreenshotCommand, public ::testing::WithParamInterface<Refusal> {};

// Status 2 stands for refused arguments, apart from the 1 of a run that missed its picture. The
// empty output shows that no summary was printed.
TEST_P(ScreenshotRefuses, BeforeFlying) {
    std::vector<std::string> arguments{"--screenshot", (root / "fly.png").string()};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProcessOutcome o = fly(arguments);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_FALSE(fs::exists(root / "fly.png"));
    EXPECT_EQ(o.out, "");
}

// The times are judged against the 6 seconds that fly() passes: 7 lies after the flight and -1
// before it. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenshotRefuses,
                         ::testing::Values(Refusal{"SizeWithoutHeight", {"--size", "320"}},
                                           Refusal{"SizeOfZero", {"--size", "0x180"}},
                                           Refusal{"SizeTooLarge", {"--size", "9000x180"}},
                                           Refusal{"TimeAfterTheFlight", {"--at", "7"}},
                                           Refusal{"TimeBeforeTheFlight", {"--at", "-1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenshotSize, ReadsWidthByHeight) {
    EXPECT_EQ(apps::parseSize("1280x720"), (std::array<int, 2>{1280, 720}));
    EXPECT_EQ(apps::parseSize("1x8192"), (std::array<int, 2>{1, 8192}));
    // The whole text must be two plain numbers around one x: a missing side, another separator, a
    // sign, a third number, an exponent or a leading space gives nullopt.
    for (const char* refused : {"", "x", "1280x", "x720", "1280*720", "-5x5", "5x5x5", "1e3x5", " 5x5"})
        EXPECT_EQ(apps::parseSize(refused), std::nullopt) << refused;
}

}  // namespace
}  // namespace outpost::testing
