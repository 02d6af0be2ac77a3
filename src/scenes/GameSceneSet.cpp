/*
 * Passes one world to each scene's own registering function, start-up first, then menu and play.
 */
#include "scenes/GameSceneSet.hpp"

#include "scenes/MenuScene.hpp"
#include "scenes/PlayScene.hpp"
#include "scenes/StartupScene.hpp"

namespace outpost::scenes {

void registerGameScenes(platform::World& world) {
    registerStartupScene(world);
    registerMenuScene(world);
    registerPlayScene(world);
}

}  // namespace outpost::scenes
