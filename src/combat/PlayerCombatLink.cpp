/*
 * Releases the player's controls and answers the mission's head-shot question, fetching the
 * current instance on each call and doing nothing, or answering false, when there is none.
 */
#include "combat/PlayerCombatLink.hpp"

#include "combat/InputControl.hpp"
#include "combat/LocationDamage.hpp"
#include "platform/kit/KitWalker.hpp"
#include "platform/kit/OnScreenStick.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::combat {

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
    if (auto* walker = input->getComponent<platform::KitWalker>()) walker->cancelSprint = true;
    // Without this the next InputControl update would set sprintHold again, since its rule counts
    // a centred stick as sprinting.
    input->IsComplete = true;
    input->stop_nextWeapon();
    if (input->joystick && input->joystick->transform().childCount() > 0) {
        input->joystick->transform().child(0).setLocalPosition(platform::Vec3::zero());
    }
}

void PlayerCombatLink::releaseAtEnd() {
    InputControl* input = InputControl::instance().get();
    if (!input) return;
    input->stop_fire();
    input->stop_reload();
    input->stop_run();
    // pollMovement adds moveInput to the stick on each poll, so a leftover value would keep the
    // player moving.
    input->moveInput = {};
    input->IsComplete = true;
    input->stop_nextWeapon();
}

bool PlayerCombatLink::headShotScored() const {
    // LocationDamage sets instance in onEnable, so this asks the part enabled last.
    const LocationDamage* part = LocationDamage::instance().get();
    return part && part->headShotState;
}

}  // namespace outpost::combat
