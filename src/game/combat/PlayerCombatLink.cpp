/*
 * Translates the mission's requests into changes on the player's InputControl and answers its
 * head-shot question from LocationDamage. Both are looked up on each request, so without an
 * instance a request does nothing and the answer is false.
 */
#include "game/combat/PlayerCombatLink.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/kit/KitWalker.hpp"
#include "game/kit/OnScreenStick.hpp"

namespace outpost::game::combat {

void PlayerCombatLink::stopFire() {
    if (InputControl* input = InputControl::instance().get()) input->stop_fire();
}

void PlayerCombatLink::releaseStick() {
    if (InputControl* input = InputControl::instance().get(); input && input->joystick) input->joystick->eventOff();
}

void PlayerCombatLink::releaseAfterVideo() {
    InputControl* input = InputControl::instance().get();
    if (!input) return;
    input->stop_fire();
    input->stop_reload();
    input->stop_run();
    input->forwardHold = false;
    input->sprintHold = false;
    if (auto* walker = input->getComponent<kit::KitWalker>()) walker->cancelSprint = true;
    // Without this, applySprintRule would switch the sprint back on in the next frame.
    input->IsComplete = true;
    input->stop_nextWeapon();
    // Puts the stick's first child back at its origin.
    if (input->joystick && input->joystick->transform().childCount() > 0) {
        input->joystick->transform().child(0).setLocalPosition(engine::Vec3::zero());
    }
}

void PlayerCombatLink::releaseAtEnd() {
    InputControl* input = InputControl::instance().get();
    if (!input) return;
    input->stop_fire();
    input->stop_reload();
    input->stop_run();
    // pollMovement adds moveInput to the stick's axes, so a value left here would keep the player
    // moving.
    input->moveInput = {};
    input->IsComplete = true;
    input->stop_nextWeapon();
}

bool PlayerCombatLink::headShotScored() const {
    const LocationDamage* part = LocationDamage::instance().get();
    return part && part->headShotState;
}

}  // namespace outpost::game::combat
