#pragma once
// The start-up scene (build index 0): the splash with its counting percentage and typed
// title, and the privacy-consent panel that the gate shows until the player accepts once.

#include <string>

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

void buildStartupScene(platform::World& world);
// A loading panel's counting percentage ("txt") and its title typed out letter by letter
// ("myText"), on panel.
void addLoadingLabels(platform::World& world, platform::GameObject& panel, std::string title, float secondsPerLetter);
// The video gateway on an object of its own that survives scene loads; nothing when the world
// has one already.
void addAdsManager(platform::World& world);
void registerStartupScene(platform::World& world);

}  // namespace outpost::scenes
