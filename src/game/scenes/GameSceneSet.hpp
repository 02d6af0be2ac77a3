#pragma once
// Registers the game's three scenes with a world: start-up, menu and play.

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

void registerGameScenes(engine::World& world);

}  // namespace outpost::game::scenes
