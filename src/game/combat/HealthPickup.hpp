#pragma once
// A health pack lying in the level. The player's body entering its trigger heals the kit
// player by healthToAdd, shows the mission's health effect for 1.5 s, plays pickupSound and,
// with removeOnUse, uses the pack up. Aim rays see it only from within 3 units (it sits on
// "Ignore Raycast" farther off), and an untaken pack vanishes 10 s after its first frame.

#include <optional>

#include "engine/core/Ref.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine
namespace outpost::game::kit {
class KitPlayer;
}  // namespace outpost::game::kit

namespace outpost::game::combat {

class HealthPickup : public engine::Component {
public:
    static constexpr float kVisibleDistance = 3.0f;  // m from the player
    static constexpr float kLifeSeconds = 10.0f;     // s (scaled)
    static constexpr float kEffectSeconds = 1.5f;    // s (scaled)

    float healthToAdd = 25.0f;  // hit points
    bool removeOnUse = true;
    std::optional<engine::AudioClip> pickupSound;
    engine::Ref<engine::GameObject> user;
    engine::Ref<kit::KitPlayer> player;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    void PickUpItem(engine::GameObject& taker);
    void offHealthParticle();
    void itemDestroy();
    void FreePooledObjects();
};

}  // namespace outpost::game::combat
