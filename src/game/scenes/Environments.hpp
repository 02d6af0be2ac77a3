#pragma once
// The three environments of the play scene, all hidden until the set-up shows the one the
// level is played in: two open maps with player starts and a spawner at the rim (soldiers
// in mode 1, wolves in mode 3), and the mode-2 ground with its twenty level contents. Each
// map has the point high above it where the gift's supply crate is dropped.

#include <array>
#include <vector>

#include "game/shell/levelLoad.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

// What the set-up is wired to, under the loader's field names.
struct Environments {
    using Object = shell::levelLoad::Object;
    using StartPoint = shell::levelLoad::StartPoint;

    Object SpawnpointsManager1;
    Object SpawnpointsManager3;
    std::vector<StartPoint> playerPosM1;
    std::vector<StartPoint> playerPosM3;
    std::array<StartPoint, 20> playerPosM2{};
    std::array<Object, 20> M2levels;
    std::array<Object, 3> modes;
    Object Mod1;
    Object Mod3;
    // The gift's drop points: element 0 over the mode-1 map, 2 over mode 2's, 1 over mode 3's.
    std::array<Object, 3> ParasoutPositions;

    void wire(shell::levelLoad& loader) const;
};

Environments buildEnvironments(engine::World& world);

}  // namespace outpost::game::scenes
