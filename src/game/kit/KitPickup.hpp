#pragma once
// Something the player takes by walking onto it: within radius of the object tagged
// "Player", a health pickup heals the KitPlayer by amount and a weapon pickup makes kit slot
// weaponSlot of the player's KitWeaponSet carried; then the pickup is removed. A health
// pickup is left lying while it would be wasted: the player is at full health, or below 1
// hit point and so beyond healing. A pickup dropped from the air notes when it has landed.

#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class KitPickup : public engine::Component {
public:
    enum class Kind { Health, Weapon };

    Kind kind = Kind::Health;
    float amount = 50.0f;  // hit points healed
    int weaponSlot = 0;    // kit slot
    float radius = 1.5f;   // m
    // Set by its first contact with something solid: it has landed.
    bool airdropGrounded = false;

    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    [[nodiscard]] bool giveTo(engine::GameObject& player) const;
};

}  // namespace outpost::game::kit
