#pragma once
// Registers the game's three scenes with a world: start-up, menu and play.

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

void registerGameScenes(platform::World& world);

}  // namespace outpost::scenes
