#pragma once
// An NPC's health bar, on a world-space canvas inside the NPC: the filled image eases
// towards the NPC's share of the hit points it had when the bar first ran, and the bar is
// removed once they are gone.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class Image;
}  // namespace outpost::engine
namespace outpost::game::kit {
class KitNpcDamage;
}  // namespace outpost::game::kit

namespace outpost::game::combat {

class enemyHealth : public engine::Component {
public:
    // Fill per scaled second the bar moves by at most.
    static constexpr float kFillSpeed = 2.0f;

    float totalHealth = 0.0f;  // hit points at the start
    engine::Ref<engine::Image> health;

    void start() override;
    void update() override;

private:
    engine::Ref<kit::KitNpcDamage> receiver_;
};

}  // namespace outpost::game::combat
