/*
 * Calls the start-up, menu and play registrations in turn; a new scene gets its own call here too.
 */
#include "game/scenes/GameSceneSet.hpp"

#include "game/scenes/MenuScene.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/scenes/StartupScene.hpp"

namespace outpost::game::scenes {

void registerGameScenes(engine::World& world) {
    registerStartupScene(world);
    registerMenuScene(world);
    registerPlayScene(world);
}

}  // namespace outpost::game::scenes
