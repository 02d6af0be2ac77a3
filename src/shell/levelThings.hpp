#pragma once
// Enemy waves of a play scene: each further wave is shown once the mission's remaining-enemy
// count has fallen to its point.

#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::shell {

class levelThings : public platform::Component {
public:
    // Entry 0 is the wave present from the start; entry i + 1 follows wavepointNumber[i].
    std::vector<platform::Ref<platform::GameObject>> waves;
    bool isWave = false;
    std::vector<int> wavepointNumber;

    void update() override;
};

}  // namespace outpost::shell
