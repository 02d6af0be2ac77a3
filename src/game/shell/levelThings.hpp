#pragma once
// Enemy waves of a play scene: each further wave is shown once the mission's remaining-enemy
// count has fallen to its point.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class levelThings : public engine::Component {
public:
    // Entry 0 is the wave present from the start; entry i + 1 follows wavepointNumber[i].
    std::vector<engine::Ref<engine::GameObject>> waves;
    bool isWave = false;
    std::vector<int> wavepointNumber;  // remaining enemies at which each later wave shows

    void update() override;
};

}  // namespace outpost::game::shell
