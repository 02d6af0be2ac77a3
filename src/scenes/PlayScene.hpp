#pragma once
// The play scene (build index 2, "envirnment1"): the player, the three environments, the
// screens, and the set-up, mission, hand-over and level-advance components wired together.

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

void buildPlayScene(platform::World& world);
void registerPlayScene(platform::World& world);

}  // namespace outpost::scenes
