// The play scene's HUD in a picture: the mission timer's text shows where it is laid out over
// the level's 3-D scene, and not once the timer has nothing to show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/window/GameWidgets.hpp"
#include "engine/media/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/scenes/NpcTemplates.hpp"
#include "render/OffscreenRenderer.hpp"
#include "render/ScreenWidgets.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using render::RenderedImage;
using render::ScreenWidgets;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Painted on the timer, so that its pixels are told apart from the scene's and from the other
// texts that flow into its place when it shows nothing.
constexpr engine::Color kMarked{1.0f, 0.0f, 1.0f, 1.0f};

bool marked(render::Pixel p) {
    constexpr int kTolerance = 60;
    return 255 - p.r <= kTolerance && p.g <= kTolerance && 255 - p.b <= kTolerance;
}

int markedPixels(const RenderedImage& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x)
            count += marked(image.at(x, y)) ? 1 : 0;
    return count;
}

class PlayHudPictureTest : public PlaySceneTest {
protected:
    void SetUp() override {
        auto renderer = render::OffscreenRenderer::create(kWidth, kHeight);
        if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
        renderer_ = std::move(*renderer);
        start(1);
        // The HUD comes up when the player gets control.
        for (int i = 0; i < 600 && !shown("canvasUi"); ++i)
            frames(1);
        ASSERT_TRUE(shown("timerText"));
        screen_ = std::make_unique<ScreenWidgets>(*world);
        apps::GameWidgets::addTo(*screen_);
    }

    render::View view() const {
        const engine::Camera* camera = engine::Camera::main(*world);
        const std::optional<render::View> own = camera ? render::View::of(*camera) : std::nullopt;
        return own.value_or(render::View::lookingAt({0.0f, 2.0f, -10.0f}, {}));
    }

    RenderedImage picture() { return renderer_->render(render::SceneShapes::of(*world), view(), screen_->widgets()); }

    engine::Text& timer() const { return *object("timerText").getComponent<engine::Text>(); }

    std::unique_ptr<render::OffscreenRenderer> renderer_;
    std::unique_ptr<ScreenWidgets> screen_;
};

TEST_F(PlayHudPictureTest, TheTimersTextShowsWhereItIsLaidOutInItsColour) {
    const RenderedImage own = picture();
    const std::optional<ScreenWidgets::Box> box = screen_->boxOf(object("timerText"));
    ASSERT_TRUE(box);
    ASSERT_FALSE(timer().text.empty());
    const int left = static_cast<int>(box->topLeft.x);
    const int top = static_cast<int>(box->topLeft.y);
    const int right = static_cast<int>(box->topLeft.x + box->size.x) + 1;
    const int bottom = static_cast<int>(box->topLeft.y + box->size.y) + 1;
    // In its own colour, which may be the sky's, the timer shows at least by its dark edge.
    const RenderedImage plain = renderer_->render(render::SceneShapes::of(*world), view());
    int changed = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            changed += own.at(x, y) == plain.at(x, y) ? 0 : 1;
    EXPECT_GE(changed, 10);

    timer().color = kMarked;
    const RenderedImage painted = picture();
    EXPECT_GE(markedPixels(painted, left, top, right, bottom), 10) << "inside the timer's box";
    EXPECT_EQ(markedPixels(painted, 0, 0, left, kHeight) + markedPixels(painted, right, 0, kWidth, kHeight), 0)
        << "beside it";
}

bool red(render::Pixel p) { return p.r > 200 && p.g < 90 && p.b < 90; }

int redPixels(const RenderedImage& image, const ScreenWidgets::Box& box) {
    int count = 0;
    for (int y = static_cast<int>(box.topLeft.y); y < static_cast<int>(box.topLeft.y + box.size.y); ++y)
        for (int x = static_cast<int>(box.topLeft.x); x < static_cast<int>(box.topLeft.x + box.size.x); ++x)
            count += red(image.at(x, y)) ? 1 : 0;
    return count;
}

// A soldier standing six units ahead of the player, in the aim ray.
void standEnemyAhead(TestWorld& world, const engine::GameObject& eye) {
    const engine::Vec3 ahead = eye.transform().position() + eye.transform().forward() * 6.0f;
    world.instantiate(game::scenes::makeNpcTemplate(game::scenes::NpcDef::soldier()), {ahead.x, 0.0f, ahead.z},
                      engine::Quat::identity());
}

// The crosshair sits at the picture's centre in the aim ray's colour: white, and red over an
// enemy alive; the minimap shows that enemy as one more red dot.
TEST_F(PlayHudPictureTest, TheCrosshairAndTheMinimapShowTheEnemyInTheAim) {
    const int centreX = kWidth / 2;
    const int centreY = kHeight / 2;
    const RenderedImage before = picture();
    const std::optional<ScreenWidgets::Box> map = screen_->boxOf(object("minimapUi"));
    ASSERT_TRUE(map);
    const render::Pixel plain = before.at(centreX, centreY);
    EXPECT_GT(plain.r + plain.g + plain.b, 3 * 230) << "white";

    standEnemyAhead(*world, object("Main Camera"));
    frames(2);
    const RenderedImage aimed = picture();
    EXPECT_TRUE(red(aimed.at(centreX, centreY)));
    EXPECT_GT(redPixels(aimed, *map), redPixels(before, *map) + 4);
}

struct HiddenTimerCase {
    const char* name;
    std::function<void(engine::GameObject&)> hide;
};

class PlayHudHiddenTimerTest : public PlayHudPictureTest, public ::testing::WithParamInterface<HiddenTimerCase> {};

TEST_P(PlayHudHiddenTimerTest, ATimerWithNothingToShowLeavesNoPixelOfItsColour) {
    engine::GameObject& timerObject = object("timerText");
    timer().color = kMarked;
    GetParam().hide(timerObject);
    const RenderedImage image = picture();
    EXPECT_FALSE(screen_->boxOf(timerObject));
    EXPECT_EQ(markedPixels(image, 0, 0, kWidth, kHeight), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hidden, PlayHudHiddenTimerTest,
    ::testing::Values(HiddenTimerCase{"emptyText",
                                      [](engine::GameObject& o) { o.getComponent<engine::Text>()->text.clear(); }},
                      HiddenTimerCase{"inactiveObject", [](engine::GameObject& o) { o.setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outpost::testing
