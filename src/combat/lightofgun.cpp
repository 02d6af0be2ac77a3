/*
 * start runs the check once, and the child is hidden only when a mission exists, its IsLightOn is
 * false and the index is present.
 */
#include "combat/lightofgun.hpp"

#include "platform/scene/GameObject.hpp"
#include "shell/gamePlayManager.hpp"

namespace outpost::combat {

void lightofgun::start() { wait(); }

void lightofgun::wait() {
    const auto* mission = shell::gamePlayManager::instance().get();
    if (!mission || mission->IsLightOn || transform().childCount() <= kLightChild) return;
    transform().child(kLightChild).gameObject().setActive(false);
}

}  // namespace outpost::combat
