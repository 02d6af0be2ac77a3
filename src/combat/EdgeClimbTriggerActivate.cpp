/*
 * Enables the wired box collider on entry and does not disable it afterwards; unwired, it does
 * nothing.
 */
#include "combat/EdgeClimbTriggerActivate.hpp"

#include "platform/physics/BoxCollider.hpp"

namespace outpost::combat {

void EdgeClimbTriggerActivate::onTriggerEnter(platform::Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}

}  // namespace outpost::combat
