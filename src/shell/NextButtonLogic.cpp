/*
 * When its object is enabled, turns automatic scrolling back on for the current mode's level list
 * and hides the main screen.
 */
#include "shell/NextButtonLogic.hpp"

#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "shell/SharedState.hpp"
#include "shell/menuManager.hpp"

namespace outpost::shell {

void NextButtonLogic::onEnable() {
    menuManager* menu = menuManager::instance().get();
    if (!menu) return;
    bool* autoScroll = menu->autoScrollOf(SharedState::of(world()).modeNo);
    // Leaving here also keeps the main screen as it is.
    if (!autoScroll) return;
    *autoScroll = true;
    platform::setShown(menu->menuscreen, false);
}

}  // namespace outpost::shell
