#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/services/HeadlessScreenCapture.hpp"
#include "lab/navigation/screen.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::ScreenCaptureRequest;

// Frames of 1/64 s add up to whole quarter seconds exactly.
constexpr float kFrame = 1.0f / 64.0f;
const std::filesystem::path kDesktop = "/desktop";

engine::WorldOptions withDesktop() {
    engine::WorldOptions options;
    options.desktopFolder = kDesktop;
    return options;
}

std::string shot(int n) { return (kDesktop / "screenshots" / "shot").string() + std::to_string(n) + ".png"; }

struct ScreenCase {
    const char* name;
    float tic;
    int supersize;
    std::string pathPrefix;
    std::vector<ScreenCaptureRequest> expected;
};

class screenTest : public ::testing::TestWithParam<ScreenCase> {};

// Over the first second of the scene.
TEST_P(screenTest, TakesAPictureEveryTicNumberedFromZero) {
    outpost::testing::TestWorld world(withDesktop());
    auto& camera = world.createObject("camera").addComponent<screen>();
    camera.tic = GetParam().tic;
    camera.supersize = GetParam().supersize;
    camera.pathPrefix = GetParam().pathPrefix;
    world.frames(64, kFrame);
    EXPECT_EQ(world.headlessScreenCapture().requests(), GetParam().expected);
    EXPECT_EQ(camera.i, static_cast<int>(GetParam().expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Tics, screenTest,
    ::testing::Values(
        ScreenCase{
            "Defaults", 0.25f, 1, "", {{shot(0), 1, 0.25}, {shot(1), 1, 0.5}, {shot(2), 1, 0.75}, {shot(3), 1, 1.0}}},
        ScreenCase{"HalfASecondAtTwiceTheSize", 0.5f, 2, "", {{shot(0), 2, 0.5}, {shot(1), 2, 1.0}}},
        ScreenCase{"AGivenPrefix",
                   0.4f,
                   1,
                   "/pictures/run7-",
                   {{"/pictures/run7-0.png", 1, 0.40625}, {"/pictures/run7-1.png", 1, 0.8125}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(screenLog, EachPictureAskedForIsLogged) {
    outpost::testing::TestWorld world(withDesktop());
    world.createObject("camera").addComponent<screen>();
    world.frames(16, kFrame);
    EXPECT_TRUE(world.logged("Screenshot " + shot(0) + " at supersize 1, 0.25 s"));
}

TEST(screenLog, WithoutADesktopFolderOrAPrefixItTakesNoneAndSaysSoOnce) {
    outpost::testing::TestWorld world;
    world.createObject("camera").addComponent<screen>();
    world.frames(64, kFrame);
    EXPECT_TRUE(world.headlessScreenCapture().requests().empty());
    EXPECT_EQ(world.log().count("screen on \"camera\" has no pathPrefix; it does nothing without it"), 1u);
}

}  // namespace
}  // namespace outpost::lab::navigation
