// The hovering drone of the flight scene drawn offscreen from a known camera: its body shows
// where its projection falls and the sky everywhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/scenes/LabFlight.hpp"
#include "render/OffscreenRenderer.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

using engine::Vec3;

constexpr int kWidth = 200;
constexpr int kHeight = 150;

int byteOf(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

// Within one step of the colour, since the 8-bit rounding of the framebuffer may go either way.
bool shows(render::Pixel p, engine::Color c) {
    return std::abs(p.r - byteOf(c.r)) <= 1 && std::abs(p.g - byteOf(c.g)) <= 1 && std::abs(p.b - byteOf(c.b)) <= 1;
}

TEST(LabFlightPicture, TheHoveringDroneShowsWhereItsProjectionFallsAndTheSkyElsewhere) {
    const auto renderer = render::OffscreenRenderer::create(kWidth, kHeight);
    if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();

    testing::TestWorld world(labWorldOptions(0, false));
    engine::GameObject& drone = buildLabFlightScene(world, {});
    world.frames(120);
    // From below, so that the frame holds only the drone and the sky; the scene has no light,
    // so every face shows the ambient light alone.
    const Vec3 at = drone.transform().position();
    const render::View view = render::View::lookingAt(at + Vec3{0.0f, -1.2f, -0.8f}, at);
    const render::SceneShapes scene = render::SceneShapes::of(world);
    const render::RenderedImage image = (*renderer)->render(scene, view);

    const Vec3 half = drone.getComponent<engine::BoxCollider>()->size * 0.5f;
    std::array<float, 2> low{kWidth, kHeight};
    std::array<float, 2> high{0.0f, 0.0f};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
        const auto pixel = view.project(drone.transform().transformPoint(local), kWidth, kHeight);
        ASSERT_TRUE(pixel);
        for (int i = 0; i < 2; ++i) {
            low[i] = std::min(low[i], (*pixel)[i]);
            high[i] = std::max(high[i], (*pixel)[i]);
        }
    }
    ASSERT_GT(low[0], 4.0f);
    ASSERT_LT(high[0], kWidth - 5.0f);
    ASSERT_GT(low[1], 4.0f);
    ASSERT_LT(high[1], kHeight - 5.0f);

    const engine::Color lit{render::SceneShapes::kUnpaintedColor.r * scene.ambient.r,
                            render::SceneShapes::kUnpaintedColor.g * scene.ambient.g,
                            render::SceneShapes::kUnpaintedColor.b * scene.ambient.b};
    const render::Pixel centre = image.at(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(shows(centre, lit)) << int{centre.r} << "," << int{centre.g} << "," << int{centre.b} << " against "
                                    << byteOf(lit.r) << "," << byteOf(lit.g) << "," << byteOf(lit.b);
    int drawn = 0;
    int strayOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool outside = x < low[0] - 2 || x > high[0] + 2 || y < low[1] - 2 || y > high[1] + 2;
            const bool isSky = shows(image.at(x, y), render::SceneShapes::kDefaultSky);
            drawn += isSky ? 0 : 1;
            strayOutside += outside && !isSky ? 1 : 0;
        }
    }
    EXPECT_EQ(strayOutside, 0) << "pixels other than the sky outside the drone's projection";
    // The box covers most of the rectangle around its projected corners.
    EXPECT_GT(drawn, (high[0] - low[0]) * (high[1] - low[1]) / 3);
}

}  // namespace
}  // namespace outpost::lab::scenes
