#pragma once
// The menu's smaller panels and their buttons: settings with the sound switch, the quit
// dialog, the cash-for-video offer with its reward panel, the outgoing links, and the
// store's weapon models with their firing preview.

#include <array>

#include "engine/core/Ref.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::shell {
class menuManager;
}  // namespace outpost::game::shell

namespace outpost::game::scenes {

// Puts the panels' components on the menu's object, their panels under canvas and their
// buttons on the main screen.
void buildMenuPanels(engine::World& world, engine::GameObject& canvas, shell::menuManager& menu);
// The store's eleven display models ("assaults[i]") under parent, the first shown, with the
// preview that fires the first four.
std::array<engine::Ref<engine::GameObject>, arsenal::kWeaponCount> buildWeaponModels(engine::World& world,
                                                                                     engine::GameObject& parent,
                                                                                     shell::menuManager& menu);

}  // namespace outpost::game::scenes
