#pragma once
// The menu's smaller panels and their buttons: settings with the sound switch, the quit
// dialog, the cash-for-video offer with its reward panel, the outgoing links, and the
// store's weapon models with their firing preview.

#include <array>

#include "arsenal/WeaponCatalogue.hpp"
#include "platform/core/Ref.hpp"

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::shell {
class menuManager;
}  // namespace outpost::shell

namespace outpost::scenes {

// Puts the panels' components on the menu's object, their panels under canvas and their
// buttons on the main screen.
void buildMenuPanels(platform::World& world, platform::GameObject& canvas, shell::menuManager& menu);
// The store's eleven display models ("assaults[i]") under parent, the first shown, with the
// preview that fires the first four.
std::array<platform::Ref<platform::GameObject>, arsenal::kWeaponCount> buildWeaponModels(platform::World& world,
                                                                                         platform::GameObject& parent,
                                                                                         shell::menuManager& menu);

}  // namespace outpost::scenes
