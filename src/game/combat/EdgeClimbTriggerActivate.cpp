#include "game/combat/EdgeClimbTriggerActivate.hpp"

#include "engine/physics/BoxCollider.hpp"

namespace outpost::game::combat {

// Leaves the linked collider on afterwards; with no link set, entering does nothing.
void EdgeClimbTriggerActivate::onTriggerEnter(engine::Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}

}  // namespace outpost::game::combat
