#pragma once
// The enemies of one mode-2 level, placed on the content's first frame, which comes only once
// the set-up has shown it: each takes the level's enemy power and hunting, and the first ones
// carry the level's health and gun pickups. Placing them late keeps the nineteen levels that
// are not played from costing a play-scene load anything.

#include <vector>

#include "platform/core/Quat.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace outpost::scenes {

class LevelContent : public platform::Component {
public:
    struct Placement {
        platform::Template npc;
        platform::Vec3 position;
        platform::Quat rotation;
    };

    std::vector<Placement> enemies;
    platform::Template healthDrop;
    std::vector<platform::Template> gunDrops;

    void start() override;
};

}  // namespace outpost::scenes
