#pragma once
// The start-up scene (build index 0): the splash with its counting percentage and typed
// title, and the privacy-consent panel that the gate shows until the player accepts once.

#include <string>

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

void buildStartupScene(engine::World& world);
// A loading panel's counting percentage ("txt") and its title typed out letter by letter
// ("myText"), on panel.
void addLoadingLabels(engine::World& world, engine::GameObject& panel, std::string title, float secondsPerLetter);
// The video gateway on an object of its own that survives scene loads; nothing when the world
// has one already.
void addAdsManager(engine::World& world);
void registerStartupScene(engine::World& world);

}  // namespace outpost::game::scenes
