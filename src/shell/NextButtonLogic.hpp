#pragma once
// Sits on the menu object that appears once the player has picked a level: from then on the
// mode's level list scrolls to the furthest unlocked level again whenever its page opens.

#include "platform/scene/Component.hpp"

namespace outpost::shell {

class NextButtonLogic : public platform::Component {
public:
    void onEnable() override;
};

}  // namespace outpost::shell
