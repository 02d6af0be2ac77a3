#pragma once
// The level buttons of a mode's page, in five page groups of four. A tap on a button fills
// the level record with that level's configuration and opens the weapon store; the mode's
// next button opens the store again for the level already picked.

#include <string>

#include "game/shell/menuManager.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

// The name of a mode's level button by its index: "mode1Levels[4]".
[[nodiscard]] std::string levelButtonName(int mode, int index);
// Builds the page groups under groups and wires the buttons into the menu's list of the mode.
void buildLevelButtons(engine::World& world, engine::GameObject& groups, int mode, shell::menuManager& menu);
// Lays the buttons of a mode out, a page group's four in a row across the screen's centre,
// with the lock icon at a button's foot and the highlight over it.
void layOutLevelButtons(const shell::menuManager::LevelButtons& buttons);
engine::GameObject& levelToStoreButton(engine::World& world, const std::string& name, engine::GameObject& parent);

}  // namespace outpost::game::scenes
