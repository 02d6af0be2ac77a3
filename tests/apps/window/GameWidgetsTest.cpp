// The game's own controls on the screen: held through ImGui's input as a finger holds them.

#include "apps/window/GameWidgets.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/HoldButton.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "render/OffscreenRenderer.hpp"
#include "render/ScreenWidgets.hpp"
#include "support/TestWorld.hpp"

namespace outpost::apps {
namespace {

using render::ScreenWidgets;

// A machine without EGL's surfaceless platform cannot draw; that is not a fault of the code.
class GameWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = render::OffscreenRenderer::create(320, 240);
        // Skipping leaves SetUp and keeps the test body from running, so renderer_ is never used
        // while it is null.
        if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
        renderer_ = std::move(*renderer);
        // The controls under test are created as children of this canvas.
        canvas_ = &world_.createObject("canvas");
        canvas_->addComponent<engine::Canvas>();
        GameWidgets::addTo(screen_);
    }

    // Draws the world and the widgets once. A pointer state set with point is only played out in
    // the next such frame.
    void frame() {
        (void)renderer_->render(render::SceneShapes::of(world_), render::View::lookingAt({0.0f, 0.0f, -5.0f}, {}),
                                screen_.widgets());
    }

    ImVec2 centreOf(const engine::GameObject& object) const {
        // Boxes come from the layout of a drawn frame, so at least one frame must have run since
        // the object was created.
        const std::optional<ScreenWidgets::Box> box = screen_.boxOf(object);
        EXPECT_TRUE(box) << object.name << " was not laid out";
        if (!box) return {};
        return {box->topLeft.x + box->size.x / 2.0f, box->topLeft.y + box->size.y / 2.0f};
    }

    testing::TestWorld world_;
    ScreenWidgets screen_{world_};
    std::unique_ptr<render::OffscreenRenderer> renderer_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(GameWidgetsTest, AHoldButtonIsPressedWhileThePointerHoldsItAndReleasedWhenItLifts) {
    engine::GameObject& fire = world_.createObject("fire", canvas_);
    auto& control = fire.addComponent<engine::HoldButton>();
    std::vector<std::string> heard;
    control.onPress.addListener([&heard] { heard.emplace_back("press"); });
    control.onRelease.addListener([&heard] { heard.emplace_back("release"); });
    // Lays the button out, without which there is no centre to press.
    frame();
    const ImVec2 at = centreOf(fire);
    screen_.point({at.x, at.y, true});
    frame();
    // Further frames with the pointer still down must not count as new presses.
    frame();
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"press"}) << "held over three frames";
    screen_.point({at.x, at.y, false});
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));
}

TEST_F(GameWidgetsTest, TheStickFollowsADragFromItsCentreAndComesBackWhenLetGo) {
    engine::GameObject& joystick = world_.createObject("joystick", canvas_);
    auto& stick = joystick.addComponent<game::kit::OnScreenStick>();
    frame();
    const ImVec2 centre = centreOf(joystick);
    screen_.point({centre.x, centre.y, true});
    // The press gets a frame of its own at the centre, so the move that follows is a drag that
    // began on the stick.
    frame();
    // Right and up on the screen: up is towards the top, where ImGui's y is smaller.
    screen_.point({centre.x + 2.0f * stick.radius, centre.y - stick.radius / 2.0f, true});
    frame();
    // The pull is 2 radii right and half a radius up, about 2.06 radii long. Beyond the rim only
    // its direction counts: 2 / 2.06 is 0.97 and 0.5 / 2.06 is 0.24.
    EXPECT_NEAR(stick.horizontal(), 0.97f, 0.02f);
    EXPECT_NEAR(stick.vertical(), 0.24f, 0.02f);
    // Let go far from the centre, so the zeros come from the release and not from the pointer's
    // place.
    screen_.point({centre.x + 2.0f * stick.radius, centre.y, false});
    frame();
    EXPECT_EQ(stick.horizontal(), 0.0f);
    EXPECT_EQ(stick.vertical(), 0.0f);
}

}  // namespace
}  // namespace outpost::apps
