#pragma once
// A parachuting enemy: paraOff, bound in the scene to the end of the drop, hides the
// parachute and shows the enemy.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::combat {

class parasoutOnoff : public platform::Component {
public:
    platform::Ref<platform::GameObject> parasout;
    platform::Ref<platform::GameObject> enemy;

    void paraOff();
};

}  // namespace outpost::combat
