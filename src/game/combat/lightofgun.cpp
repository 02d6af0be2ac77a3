/*
 * Switches off one child of the gun model according to the mission's light flag; with no mission,
 * or fewer than five children, nothing changes.
 */
#include "game/combat/lightofgun.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::combat {

void lightofgun::start() { wait(); }

void lightofgun::wait() {
    const auto* mission = shell::gamePlayManager::instance().get();
    if (!mission || mission->IsLightOn || transform().childCount() <= kLightChild) return;
    transform().child(kLightChild).gameObject().setActive(false);
}

}  // namespace outpost::game::combat
