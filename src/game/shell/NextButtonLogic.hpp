#pragma once
// Sits on the menu object that appears once the player has picked a level: from then on the
// mode's level list scrolls to the furthest unlocked level again whenever its page opens.

#include "engine/scene/Component.hpp"

namespace outpost::game::shell {

class NextButtonLogic : public engine::Component {
public:
    void onEnable() override;
};

}  // namespace outpost::game::shell
