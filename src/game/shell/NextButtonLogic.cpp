/*
 * On every enabling, turns on the current mode's auto-scroll flag in the menu and hides its main
 * screen; without a menu or such a flag, it changes nothing.
 */
#include "game/shell/NextButtonLogic.hpp"

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/menuManager.hpp"

namespace outpost::game::shell {

void NextButtonLogic::onEnable() {
    menuManager* menu = menuManager::instance().get();
    if (!menu) return;
    bool* autoScroll = menu->autoScrollOf(SharedState::of(world()).modeNo);
    if (!autoScroll) return;
    *autoScroll = true;
    engine::setShown(menu->menuscreen, false);
}

}  // namespace outpost::game::shell
