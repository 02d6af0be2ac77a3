// The play scene drawn offscreen from the player's camera, with the lighting its mission set:
// the ground under the player shows, and a night is darker than a day.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/media/Camera.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "render/OffscreenRenderer.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::scenes {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

double meanBrightness(const render::RenderedImage& image) {
    double sum = 0.0;
    for (const render::Pixel& p : image.pixels)
        sum += p.r + p.g + p.b;
    return sum / (3.0 * static_cast<double>(image.pixels.size()));
}

struct Mission {
    bool night = false;
    render::RenderedImage picture;
};

// A level started as the menu starts it, drawn from the main camera two seconds in.
Mission pictureOf(int level, std::uint32_t seed, render::OffscreenRenderer& renderer) {
    testing::TestWorld world(engine::WorldOptions{.seed = seed});
    registerPlayScene(world);
    EXPECT_TRUE(shell::startLevel(world, level));
    world.frames(120);
    const auto* mission = world.findObjectOfType<shell::gamePlayManager>();
    const engine::Camera* camera = engine::Camera::main(world);
    EXPECT_TRUE(mission && camera);
    if (!mission || !camera) return {};
    const std::optional<render::View> view = render::View::of(*camera);
    EXPECT_TRUE(view);
    render::SceneShapes scene = render::SceneShapes::of(world);
    scene.addSunWhenUnlit();
    return {mission->IsLightOn, renderer.render(scene, *view)};
}

class PlayScenePicture : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = render::OffscreenRenderer::create(kWidth, kHeight);
        if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
        renderer_ = std::move(*renderer);
    }

    // The first seed from the given one whose draw of the lighting gives a night, or a day.
    Mission firstOf(int level, bool night) {
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            Mission m = pictureOf(level, seed, *renderer_);
            if (m.night == night) return m;
        }
        ADD_FAILURE() << "no seed below 30 draws a " << (night ? "night" : "day") << " at level " << level;
        return {};
    }

    std::unique_ptr<render::OffscreenRenderer> renderer_;
};

// Level 5 lights its night with the spot light over the start, level 30 with nothing at all.
TEST_F(PlayScenePicture, ANightMissionIsDarkerThanADayMission) {
    for (const int level : {5, 30}) {
        const Mission day = firstOf(level, false);
        const Mission night = firstOf(level, true);
        ASSERT_FALSE(day.picture.pixels.empty());
        ASSERT_FALSE(night.picture.pixels.empty());
        EXPECT_LT(meanBrightness(night.picture) * 2.0, meanBrightness(day.picture)) << "level " << level;
    }
}

// The bottom row lies on the ground in front of the player, the top row in the sky.
TEST_F(PlayScenePicture, TheGroundShowsBelowTheSky) {
    const Mission day = firstOf(1, false);
    ASSERT_FALSE(day.picture.pixels.empty());
    const render::Pixel ground = day.picture.at(kWidth / 2, kHeight - 1);
    const render::Pixel sky = day.picture.at(kWidth / 2, 0);
    EXPECT_NE(ground, sky);
    EXPECT_GT(ground.g, ground.b) << "grass";
    EXPECT_GT(sky.b, sky.r) << "a blue sky";
}

TEST(PlayScenePictureShaders, TheXRayLookIsTheShaderTheRendererSeesThrough) {
    EXPECT_EQ(render::SceneShapes::kSeeThroughShader, combat::LocationDamage::kXrayShader);
}

}  // namespace
}  // namespace outpost::game::scenes
