#pragma once
// The menu scene (build index 1): the main screen, the mode screen, the three level pages,
// the weapon store, the loading panel and the settings, quit and reward panels, wired into
// the menu and its panels. Each object a field refers to carries that field's name.

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

void buildMenuScene(platform::World& world);
void registerMenuScene(platform::World& world);

}  // namespace outpost::scenes
