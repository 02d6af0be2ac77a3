// The screen capture that draws: the laboratory's `screen` asking for a picture every quarter
// second gets real PNG files, of supersize times the screen's size, under the names it gives.

#include "apps/window/RenderedScreenCapture.hpp"

#include <cairo.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/screen.hpp"
#include "render/OffscreenRenderer.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Frames of 1/64 s add up to whole quarter seconds exactly.
constexpr float kFrame = 1.0f / 64.0f;

using Png = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class RenderedScreenCaptureTest : public ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        if (auto renderer = render::OffscreenRenderer::create(1, 1); !renderer)
            GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
    }
};

// A red box at the origin, which a world without a camera is drawn looking at.
TEST_F(RenderedScreenCaptureTest, ScreenWritesAPictureEveryTicAtSupersizeTimesTheScreen) {
    TestWorld world(engine::WorldOptions{.desktopFolder = root});
    engine::GameObject& box = world.createObject("box");
    box.addComponent<engine::BoxCollider>().size = {2.0f, 2.0f, 2.0f};
    box.addComponent<engine::MeshRenderer>().material.color = engine::Color::red();
    world.setScreenCapture(std::make_unique<apps::RenderedScreenCapture>(world, kWidth, kHeight));
    world.createObject("camera").addComponent<lab::navigation::screen>().supersize = 2;
    world.frames(64, kFrame);

    for (int i = 0; i < 4; ++i) {
        const fs::path file = root / "screenshots" / ("shot" + std::to_string(i) + ".png");
        const Png png(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << file;
        EXPECT_EQ(cairo_image_surface_get_width(png.get()), 2 * kWidth);
        EXPECT_EQ(cairo_image_surface_get_height(png.get()), 2 * kHeight);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png.get()));
        const int stride = cairo_image_surface_get_stride(png.get()) / 4;
        const std::uint32_t centre = pixels[kHeight * stride + kWidth];
        EXPECT_GT(centre >> 16 & 0xffu, 40u) << "the red box in the middle of " << file;
        EXPECT_EQ(centre & 0xffffu, 0u) << "the red box in the middle of " << file;
    }
    EXPECT_FALSE(fs::exists(root / "screenshots" / "shot4.png"));
    EXPECT_EQ(world.headlessScreenCapture().requests().size(), 4u) << "recorded as well";
}

}  // namespace
}  // namespace outpost::testing
