#pragma once
// The start-up scene (build index 0): the splash with its counting percentage and typed
// title, and the privacy-consent panel that the gate shows until the player accepts once.

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

void buildStartupScene(platform::World& world);
// The video gateway on an object of its own that survives scene loads; nothing when the world
// has one already.
void addAdsManager(platform::World& world);
void registerStartupScene(platform::World& world);

}  // namespace outpost::scenes
