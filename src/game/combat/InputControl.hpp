#pragma once
// The touch input of the player: fills the kit's input record every frame from the
// on-screen stick, the on-screen buttons' handlers and the named input buttons, so a phone
// and a device with keys or a game pad both drive the kit's player. It also keeps the look
// sensitivity slider and the stored sensitivity in step. Sits on the player's root beside
// KitPlayer; it listens to its own slider's change event.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "game/kit/KitInput.hpp"

namespace outpost::game::kit {
class KitPlayer;
class OnScreenStick;
}  // namespace outpost::game::kit
namespace outpost::engine {
class Slider;
}  // namespace outpost::engine

namespace outpost::game::combat {

class InputControl : public kit::KitInput {
public:
    static inline const engine::WorldStatic<engine::Ref<InputControl>> instance;

    engine::Ref<kit::OnScreenStick> joystick;
    engine::Ref<engine::Slider> sliderSenstivity;
    bool IsComplete = false;
    engine::Ref<kit::KitPlayer> player;

    void start() override;
    void update() override;

    void fire() { fireHold = true; }
    void stop_fire() { fireHold = false; }
    void reload() { reloadPress = true; }
    void stop_reload() { reloadPress = false; }
    void zoom() { zoomHold = !zoomHold; }
    void nextWeapon() { selectNextPress = true; }
    void stop_nextWeapon() { selectNextPress = false; }
    void jump() { jumpPress = true; }
    void jump_stop() { jumpPress = false; }
    void crounch() { crouchHold = true; }
    void stop_crounch() { crouchHold = false; }
    void use() { useHold = !useHold; }
    void run() { forwardHold = sprintHold = true; }
    void stop_run() { forwardHold = sprintHold = false; }
    void senstivityChange();

private:
    // Hands the kit's camera look its touch-drag sensitivity.
    void lookWith(float sensitivity);
    void applySprintRule(float h, float v);
    void pollMovement(float h, float v);
    void pollButtons();

    // The named buttons read every frame: the four movement ones, then those polled into latches.
    std::vector<engine::Input::Button> buttons_;
};

}  // namespace outpost::game::combat
