#pragma once
// The enemies of one mode-2 level, placed on the content's first frame, which comes only once
// the set-up has shown it: each takes the level's enemy power and hunting, and the first ones
// carry the level's health and gun pickups. Placing them late keeps the nineteen levels that
// are not played from costing a play-scene load anything. An enemy of a later wave is placed
// under its wave's object, hidden until the wave comes, and may be built inside a rig of its
// own (a parachute's).

#include <vector>

#include "engine/core/Quat.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::game::scenes {

class LevelContent : public engine::Component {
public:
    struct Placement {
        engine::Template npc;
        engine::Vec3 position;  // m (world)
        engine::Quat rotation;  // world space
        // Where it is placed; the content itself when empty.
        engine::Ref<engine::GameObject> parent{};
    };

    std::vector<Placement> enemies;
    engine::Template healthDrop;
    std::vector<engine::Template> gunDrops;

    void start() override;
};

}  // namespace outpost::game::scenes
