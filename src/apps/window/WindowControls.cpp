/*
 * Translates window events into the game's own input. Events arrive through take and act at once,
 * except the pad's right stick, whose position is stored and applied by step on each logic frame.
 * Fire and reload can each be held from two devices, so they pass through a SharedHold that lets
 * only changes reach the game. The mouse and the right stick both turn the camera through look,
 * and the left stick drags the game's on-screen stick.
 */
#include "apps/window/WindowControls.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "game/combat/InputControl.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "game/shell/menuManager.hpp"

namespace outpost::apps {

namespace {

using render::WindowEvent;

constexpr int kLeftButton = 1;
constexpr int kRightButton = 3;
constexpr std::string_view kReloadKey = "R";
constexpr std::string_view kPadReload = "x";
constexpr std::string_view kPadBack = "b";
constexpr std::string_view kFireTrigger = "righttrigger";

// The keys that hold the kit's movement buttons.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMovementKeys{{
    {"W", "Forward"},
    {"A", "Left"},
    {"S", "Back"},
    {"D", "Right"},
}};

// Looked up at each use and possibly null, so each caller checks it first.
game::combat::InputControl* inputControl() { return game::combat::InputControl::instance().get(); }

// Which device holds a shared control: the mouse or the keyboard, else the pad.
constexpr std::size_t kMouse = 0;
// The same slot as the mouse, which works because fire is held by mouse or pad and reload by
// keyboard or pad, so no control uses both.
constexpr std::size_t kKeyboard = 0;
constexpr std::size_t kPad = 1;

// Measures the stick's distance from its centre and not each axis alone: 0.3 and 0.4 together
// count as 0.5.
bool beyondDeadZone(float x, float y) { return std::hypot(x, y) >= WindowControls::kPadDeadZone; }

}  // namespace

void WindowControls::take(const WindowEvent& event) {
    switch (event.kind) {
        case WindowEvent::Kind::Key:
            key(event);
            break;
        case WindowEvent::Kind::PointerButton:
            pointerButton(event);
            break;
        case WindowEvent::Kind::PointerMove:
            pointerMove(event);
            break;
        case WindowEvent::Kind::PadAxis:
            padAxis(event);
            break;
        case WindowEvent::Kind::PadButton:
            padButton(event);
            break;
        case WindowEvent::Kind::Close:
        case WindowEvent::Kind::Wheel:
            break;
    }
}

void WindowControls::step(float seconds) {
    if (!beyondDeadZone(rightX_, rightY_)) return;
    // Scaled by the frame's length, so a stick held still turns the view at the same rate whatever
    // that length is.
    const float pixels = kPadLookPixelsPerSecond * seconds;
    look(rightX_ * pixels, rightY_ * pixels);
}

void WindowControls::key(const WindowEvent& event) {
    // The game's widgets take no typing, and ImGui claims the keyboard whenever the pointer
    // holds anything down, so a key is the game's whatever the widgets say.
    engine::Input& input = world_.input();
    input.setKey(event.name, event.down);
    // A movement key also holds its button, on top of the plain key state set above.
    for (const auto& [key, button] : kMovementKeys) {
        if (event.name == key) input.setButton(button, event.down);
    }
    if (event.name == kReloadKey) {
        if (reload_.set(kKeyboard, event.down)) applyReload();
    }
}

void WindowControls::pointerButton(const WindowEvent& event) {
    // Only presses are left to the widgets. A release always goes through, so a button pressed
    // over the world and let go over a widget does not stay held.
    if (event.down && event.takenByWidgets) return;
    if (event.button == kLeftButton) {
        if (fire_.set(kMouse, event.down)) applyFire();
    }
    if (event.button == kRightButton) looking_ = event.down;
}

void WindowControls::pointerMove(const WindowEvent& event) {
    if (looking_) look(event.dx, event.dy);
}

void WindowControls::padAxis(const WindowEvent& event) {
    // The axes arrive in separate events, each with its value in x, so the stick is moved from the
    // new value and the other axis's last one.
    if (event.name == "leftx" || event.name == "lefty") {
        (event.name == "leftx" ? leftX_ : leftY_) = event.x;
        movePadStick();
    }
    if (event.name == "rightx") rightX_ = event.x;
    if (event.name == "righty") rightY_ = event.x;
    if (event.name == kFireTrigger) {
        // The trigger reports a range of values, and SharedHold turns them into one change when
        // the pull passes kTriggerPull and one when it falls back.
        if (fire_.set(kPad, event.x > kTriggerPull)) applyFire();
    }
}

void WindowControls::padButton(const WindowEvent& event) {
    if (event.name == kPadBack) world_.input().setKey(game::shell::menuManager::kBackKey, event.down);
    if (event.name == kPadReload) {
        if (reload_.set(kPad, event.down)) applyReload();
    }
}

// Returns true only when the control as a whole changes between held and free. A repeated press
// from the same device returns false, so fire or reload is not started again.
bool WindowControls::SharedHold::set(std::size_t device, bool down) {
    const bool was = held();
    by[device] = down;
    return held() != was;
}

void WindowControls::applyFire() const {
    game::combat::InputControl* input = inputControl();
    if (!input) return;
    if (fire_.held()) {
        input->fire();
    } else {
        input->stop_fire();
    }
}

void WindowControls::applyReload() const {
    game::combat::InputControl* input = inputControl();
    if (!input) return;
    if (reload_.held()) {
        input->reload();
    } else {
        input->stop_reload();
    }
}

void WindowControls::movePadStick() {
    game::combat::InputControl* input = inputControl();
    game::kit::OnScreenStick* stick = input ? input->joystick.get() : nullptr;
    if (!stick) return;
    if (beyondDeadZone(leftX_, leftY_)) {
        // The pad's down is the stick's back.
        stick->drag(leftX_ * stick->radius, -leftY_ * stick->radius);
        padMoving_ = true;
    } else if (padMoving_) {
        // Lets go only of a drag this pad began, so small movements of an idle pad do not release
        // a stick that is being dragged by touch.
        stick->eventOff();
        padMoving_ = false;
    }
}

// Takes a movement in pixels, from the mouse directly or from step, which converts the right
// stick's position into the same unit.
void WindowControls::look(float dx, float dy) const {
    game::combat::InputControl* input = inputControl();
    auto* camera = input ? input->gameObject().getComponentInChildren<game::kit::KitCamera>() : nullptr;
    // A paused game keeps its view, as a touch drag over the pause screen does nothing.
    if (!camera || world_.time().timeScale <= 0.0f) return;
    // The window's pointer moves down as a touch drag's up is positive.
    camera->turn(dx, -dy);
}

}  // namespace outpost::apps
