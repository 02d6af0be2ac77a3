#pragma once
// An NPC's health bar, on a world-space canvas inside the NPC: the filled image eases
// towards the NPC's share of the hit points it had when the bar first ran, and the bar is
// removed once they are gone.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class Image;
class KitNpcDamage;
}  // namespace outpost::platform

namespace outpost::combat {

class enemyHealth : public platform::Component {
public:
    // Fill per second the bar moves by at most.
    static constexpr float kFillSpeed = 2.0f;

    float totalHealth = 0.0f;
    platform::Ref<platform::Image> health;

    void start() override;
    void update() override;

private:
    platform::Ref<platform::KitNpcDamage> receiver_;
};

}  // namespace outpost::combat
