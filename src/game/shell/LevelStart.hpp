#pragma once
// Starting a level the way the menu does when the player picks it and presses start: the
// first-run defaults, "cutscene" at 1, the mode, the mode's current level and the level
// record, then the play scene.

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::shell {

// False, with nothing changed, for a level outside 1..60. The play scene is built at the
// end of the next frame, after the record has been published.
bool startLevel(engine::World& world, int level);

}  // namespace outpost::game::shell
