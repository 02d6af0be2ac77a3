#pragma once
// The menu scene (build index 1): the main screen, the mode screen, the three level pages,
// the weapon store, the loading panel and the settings, quit and reward panels, wired into
// the menu and its panels. Each object a field refers to carries that field's name.

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

void buildMenuScene(engine::World& world);
void registerMenuScene(engine::World& world);

}  // namespace outpost::game::scenes
