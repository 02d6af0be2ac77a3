/*
 * Drives a real SDL window by pushing made-up events into SDL's own queue and reading back what
 * the window makes of them. The fixture opens a fresh window for each test on a display the tests
 * share. A call to events() collects the input and show() then draws a frame with its widgets, so
 * the tests alternate the two. One test follows a click both to an ImGui button and to the
 * reported events, the other checks the names given to keys.
 */
#include "render/DesktopWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "support/VirtualDisplay.hpp"

namespace outpost::render {
namespace {

// Opens a real window on a virtual X server; a machine without Xvfb skips, it does not fail.
class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so window_ is never used while
        // null. The failed ASSERT below has the same effect.
        if (!display_.running()) GTEST_SKIP() << "no virtual display: " << display_.reason();
        auto window = DesktopWindow::open("Outpost test", 320, 240);
        ASSERT_TRUE(window) << window.error();
        window_ = std::move(*window);
    }

    static void push(SDL_Event e) { SDL_PushEvent(&e); }

    static void pushClick(int x, int y) {
        // The motion goes first, so that the pointer is already over the target when the press
        // arrives.
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        push(motion);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event button{};
            button.type = type;
            button.button.button = SDL_BUTTON_LEFT;
            button.button.x = x;
            button.button.y = y;
            push(button);
        }
    }

    testing::VirtualDisplay& display_ = testing::VirtualDisplay::shared();
    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(DesktopWindowTest, AClickThroughTheEventQueueRunsTheButtonsHandlerAndIsReported) {
    int clicks = 0;
    const auto widgets = [&clicks] {
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize({320.0f, 240.0f});
        ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetCursorPos({100.0f, 100.0f});
        if (ImGui::Button("fire", {80.0f, 40.0f})) ++clicks;
        ImGui::End();
    };
    SceneShapes scene;
    scene.sky = SceneShapes::kDefaultSky;
    const View view = View::lookingAt({0.0f, 0.0f, -5.0f}, {});
    // ImGui finds what is under the pointer from the windows of the frame before, so the panel
    // must have been shown once before the click.
    window_->show(scene, view, 1.0f / 60.0f, widgets);
    // The button covers x 100 to 180 and y 100 to 140, so this is its centre.
    pushClick(140, 120);
    int buttonEvents = 0;
    // A button fires on release, and ImGui may take press and release in separate frames, so
    // several frames are run. The later ones also show that neither the click nor its events are
    // repeated.
    for (int frame = 0; frame < 4; ++frame) {
        for (const WindowEvent& e : window_->events())
            buttonEvents += e.kind == WindowEvent::Kind::PointerButton ? 1 : 0;
        window_->show(scene, view, 1.0f / 60.0f, widgets);
    }
    EXPECT_EQ(clicks, 1);
    // One for the press and one for the release.
    EXPECT_EQ(buttonEvents, 2);
    EXPECT_EQ(window_->width(), 320);
}

TEST_F(DesktopWindowTest, KeysArriveUnderTheEnginesNames) {
    for (const SDL_Keycode key : {SDLK_w, SDLK_ESCAPE, SDLK_KP_4, SDLK_LEFT}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        push(e);
    }
    std::string names;
    for (const WindowEvent& e : window_->events()) {
        // Other events a new window may report are passed over. The names are joined in order of
        // arrival, each followed by a space, hence the trailing one expected below.
        if (e.kind == WindowEvent::Kind::Key && e.down) names += e.name + " ";
    }
    EXPECT_EQ(names, "W Escape Keypad4 LeftArrow ");
}

}  // namespace
}  // namespace outpost::render
