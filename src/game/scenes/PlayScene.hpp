#pragma once
// The play scene (build index 2, "envirnment1"): the player, the three environments, the
// screens, and the set-up, mission, hand-over and level-advance components wired together.

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

void buildPlayScene(engine::World& world);
void registerPlayScene(engine::World& world);

}  // namespace outpost::game::scenes
