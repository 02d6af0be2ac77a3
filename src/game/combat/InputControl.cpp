/*
 * Merges three sources into the inherited input record: the on-screen stick's axes, flags set by
 * the button handlers, and named buttons. start turns the button names into handles once, in the
 * order by which pollMovement and pollButtons later index them. update copies the stored
 * sensitivity to the slider, applies the sprint rule and only then polls, so a polled value
 * replaces what a handler or the sprint rule wrote to the same field.
 */
#include "game/combat/InputControl.hpp"

#include <array>

#include "engine/core/Mathf.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Slider.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::game::combat {

using engine::Input;
using kit::KitInput;
using shell::kSenstivityKey;

namespace {

enum class Poll { Held, Down, Up };

// The member pointer lets pollButtons fill differently named fields in one loop. A button may have
// several rows, as "Use" has one for each kind of poll.
struct PolledButton {
    bool KitInput::*latch;
    std::string_view button;
    Poll poll;
};

// pollMovement reads these by position, 0 to 3, so a change of order here must be matched there.
constexpr std::array<std::string_view, 4> kMovementButtons{"Left", "Right", "Forward", "Back"};

// The named buttons after the four movement ones, in the order they are read.
constexpr std::array kPolledButtons{
    PolledButton{&KitInput::zoomPress, "Zoom", Poll::Down},
    PolledButton{&KitInput::fireModePress, "Fire Mode", Poll::Down},
    PolledButton{&KitInput::jumpHold, "Jump", Poll::Held},
    PolledButton{&KitInput::jumpPress, "Jump", Poll::Down},
    PolledButton{&KitInput::proneHold, "Prone", Poll::Held},
    PolledButton{&KitInput::leanLeftHold, "Lean Left", Poll::Held},
    PolledButton{&KitInput::leanRightHold, "Lean Right", Poll::Held},
    PolledButton{&KitInput::useHold, "Use", Poll::Held},
    PolledButton{&KitInput::usePress, "Use", Poll::Down},
    PolledButton{&KitInput::usePressUp, "Use", Poll::Up},
    PolledButton{&KitInput::toggleCameraHold, "Toggle Camera", Poll::Held},
    PolledButton{&KitInput::toggleCameraDown, "Toggle Camera", Poll::Down},
    PolledButton{&KitInput::grenadeHold, "Throw Grenade", Poll::Held},
    PolledButton{&KitInput::meleePress, "Melee Attack", Poll::Down},
    PolledButton{&KitInput::flashlightPress, "Toggle Flashlight", Poll::Down},
    PolledButton{&KitInput::holsterPress, "Holster Weapon", Poll::Down},
    PolledButton{&KitInput::dropPress, "Drop Weapon", Poll::Down},
    PolledButton{&KitInput::bulletTimePress, "Bullet Time", Poll::Down},
    PolledButton{&KitInput::deadzonePress, "Toggle Deadzone Aiming", Poll::Down},
    PolledButton{&KitInput::helpPress, "Help", Poll::Down},
    PolledButton{&KitInput::menuPress, "Main Menu", Poll::Down},
    PolledButton{&KitInput::pausePress, "Pause", Poll::Down},
    PolledButton{&KitInput::selectPrevPress, "Select Previous Weapon", Poll::Down},
    PolledButton{&KitInput::selectGrenPress, "Select Next Grenade", Poll::Down},
    PolledButton{&KitInput::selectWeap1Press, "Select Weapon 1", Poll::Down},
    PolledButton{&KitInput::selectWeap2Press, "Select Weapon 2", Poll::Down},
    PolledButton{&KitInput::selectWeap3Press, "Select Weapon 3", Poll::Down},
    PolledButton{&KitInput::selectWeap4Press, "Select Weapon 4", Poll::Down},
    PolledButton{&KitInput::selectWeap5Press, "Select Weapon 5", Poll::Down},
    PolledButton{&KitInput::selectWeap6Press, "Select Weapon 6", Poll::Down},
    PolledButton{&KitInput::selectWeap7Press, "Select Weapon 7", Poll::Down},
    PolledButton{&KitInput::selectWeap8Press, "Select Weapon 8", Poll::Down},
    PolledButton{&KitInput::selectWeap9Press, "Select Weapon 9", Poll::Down},
    PolledButton{&KitInput::selectWeap0Press, "Select Weapon 0", Poll::Down},
};

bool read(const Input& input, Input::Button button, Poll poll) {
    switch (poll) {
        case Poll::Held:
            return input.getButton(button);
        case Poll::Down:
            return input.getButtonDown(button);
        case Poll::Up:
            return input.getButtonUp(button);
    }
    return false;
}

// -1 when only the negative button is held, +1 when only the positive one is, else 0.
float digitalAxis(bool negative, bool positive) {
    if (negative == positive) return 0.0f;
    return positive ? 1.0f : -1.0f;
}

}  // namespace

void InputControl::start() {
    IsComplete = false;
    // Code that goes through instance may run before this line, so it has to test the reference
    // for null.
    instance() = engine::makeRef(*this);
    if (auto* found = getComponent<kit::KitPlayer>()) player = engine::makeRef(*found);
    Input& input = world().input();
    // Lookups count from the front, so handles left by an earlier start would be read in place of
    // the new ones.
    buttons_.clear();
    for (std::string_view name : kMovementButtons)
        buttons_.push_back(input.button(name));
    // One handle per row, repeated names included, keeps row i at index 4 + i: the jumpPress row
    // is 3, so its handle is buttons_[7].
    for (const PolledButton& button : kPolledButtons)
        buttons_.push_back(input.button(button.button));
    if (!sliderSenstivity) return;
    engine::SettingsStore& store = world().store();
    // On the first run the slider's own value becomes the stored one; after that the stored value
    // wins.
    if (!store.hasKey(kSenstivityKey)) store.setFloat(kSenstivityKey, sliderSenstivity->value());
    // The slider raises no change event when the stored value is already its value, so the
    // camera would otherwise keep a sensitivity of its own until the player moves it.
    lookWith(store.getFloat(kSenstivityKey));
    // The listener tests its reference on each call, as the slider may still raise the event after
    // this component is gone.
    sliderSenstivity->onValueChanged.addListener([self = engine::makeRef(*this)](float) {
        if (self) self->senstivityChange();
    });
}

void InputControl::update() {
    // A sensitivity stored by other code reaches the slider here on the next frame.
    if (sliderSenstivity) sliderSenstivity->setValue(world().store().getFloat(kSenstivityKey));
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    // Comes before the return below, so the sprint flags are updated even while the player is
    // missing or restarting; the polled fields then keep their last values.
    applySprintRule(h, v);
    if (!player || player->restarting) return;
    pollMovement(h, v);
    pollButtons();
}

void InputControl::senstivityChange() {
    if (!sliderSenstivity) return;
    const float value = sliderSenstivity->value();
    world().store().setFloat(kSenstivityKey, value);
    lookWith(value);
}

void InputControl::lookWith(float sensitivity) {
    if (auto* look = gameObject().getComponentInChildren<kit::KitCamera>(true)) look->sensitivity = sensitivity;
}

// A stick at rest (0, 0) or pushed only left (-0.5, 0) keeps the sprint on, while (-0.5, -0.2)
// stops it. When polling follows, pollMovement replaces forwardHold with the "Forward" button's
// state, but sprintHold stays as set here.
void InputControl::applySprintRule(float h, float v) {
    // Only a stick pushed back and to the left, or a finished mission, stops the sprint.
    sprintHold = forwardHold = (h >= 0.0f || v >= 0.0f) && !IsComplete;
}

void InputControl::pollMovement(float h, float v) {
    const Input& input = world().input();
    leftHold = input.getButton(buttons_[0]);
    rightHold = input.getButton(buttons_[1]);
    forwardHold = input.getButton(buttons_[2]);
    backHold = input.getButton(buttons_[3]);
    moveXButton = digitalAxis(leftHold, rightHold);
    moveYButton = digitalAxis(backHold, forwardHold);
    // Stick and moveInput add up, so 0.8 and 0.5 give 1.3, which is cut to 1.
    moveX = engine::Mathf::clamp(h + moveInput.x, -1.0f, 1.0f);
    moveY = engine::Mathf::clamp(v + moveInput.y, -1.0f, 1.0f);
    lookX = h;
    lookY = v;
}

void InputControl::pollButtons() {
    const Input& input = world().input();
    // Rows are written whether pressed or not, which also clears a press from the frame before.
    // Fields without a row, such as fireHold, reloadPress and crouchHold, keep what their handlers
    // last set.
    for (std::size_t i = 0; i < kPolledButtons.size(); ++i)
        this->*kPolledButtons[i].latch = read(input, buttons_[kMovementButtons.size() + i], kPolledButtons[i].poll);
}

}  // namespace outpost::game::combat
