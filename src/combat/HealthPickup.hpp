#pragma once
// A health pack lying in the level. The player's body entering its trigger heals the kit
// player by healthToAdd, shows the mission's health effect for 1.5 s, plays pickupSound and,
// with removeOnUse, uses the pack up. Aim rays see it only from within 3 units (it sits on
// "Ignore Raycast" farther off), and an untaken pack vanishes 10 s after its first frame.

#include <optional>

#include "platform/core/Ref.hpp"
#include "platform/media/AudioClip.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
class KitPlayer;
}  // namespace outpost::platform

namespace outpost::combat {

class HealthPickup : public platform::Component {
public:
    static constexpr float kVisibleDistance = 3.0f;
    static constexpr float kLifeSeconds = 10.0f;
    static constexpr float kEffectSeconds = 1.5f;

    float healthToAdd = 25.0f;
    bool removeOnUse = true;
    std::optional<platform::AudioClip> pickupSound;
    platform::Ref<platform::GameObject> user;
    platform::Ref<platform::KitPlayer> player;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(platform::Collider& other) override;

    void PickUpItem(platform::GameObject& taker);
    void offHealthParticle();
    void itemDestroy();
    void FreePooledObjects();
};

}  // namespace outpost::combat
