#pragma once
// A parachuting enemy: paraOff, bound in the scene to the end of the drop, hides the
// parachute and shows the enemy.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::combat {

class parasoutOnoff : public engine::Component {
public:
    engine::Ref<engine::GameObject> parasout;
    engine::Ref<engine::GameObject> enemy;

    void paraOff();
};

}  // namespace outpost::game::combat
