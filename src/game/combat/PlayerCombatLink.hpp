#pragma once
// The combat subsystem's side of the mission's game::shell::PlayerCombat: it reaches the player's
// input and the last hit location through their instance fields, whenever the mission asks.

#include "game/shell/PlayerCombat.hpp"

namespace outpost::game::combat {

class PlayerCombatLink final : public shell::PlayerCombat {
public:
    void stopFire() override;
    void releaseStick() override;
    void releaseAfterVideo() override;
    void releaseAtEnd() override;
    [[nodiscard]] bool headShotScored() const override;
};

}  // namespace outpost::game::combat
