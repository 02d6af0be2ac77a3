#pragma once
// One body part of an NPC (a head, a torso, a limb): scales the player's hits on it by its
// multiplier, passes them to the NPC's damage receiver and, when the part is a head (it has
// a headShot clip) and the hit kills from close range, runs the head shot: an optional
// bullet time, the sound, the banner and 200 more "headReward" cash, or, when the kill
// launched the finishing shot, hands the head shot to that camera instead.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Ref.hpp"
#include "platform/kit/KitBodyPart.hpp"
#include "platform/media/AudioClip.hpp"
#include "platform/scene/WorldStatic.hpp"

namespace outpost::platform {
class GameObject;
class KitNpcAi;
class KitNpcDamage;
class Rigidbody;
}  // namespace outpost::platform

namespace outpost::combat {

class LocationDamage : public platform::KitBodyPart {
public:
    static constexpr float kHeadShotRange = 15.0f;
    static constexpr int kHeadShotReward = 200;
    static constexpr float kHeadTextSeconds = 1.2f;
    static constexpr std::string_view kXrayShader = "Outpost/XRay";
    static constexpr std::string_view kStandardShader = "Mobile/Bumped Diffuse";

    static inline const platform::WorldStatic<platform::Ref<LocationDamage>> instance;
    static inline const platform::WorldStatic<platform::Ref<platform::GameObject>> lastEnemy;

    platform::Ref<platform::KitNpcAi> AIComponent;
    float damageMultiplier = 1.0f;
    float damageForce = 2.75f;
    std::optional<platform::AudioClip> headShot;
    bool headShotState = false;
    float sloMoKillChance = 0.0f;
    float sloMoTime = 0.9f;
    // Shader names, empty when the world has no such shader.
    std::string shader1;
    std::string shader2;
    platform::Ref<platform::Rigidbody> thisRigidBody;
    bool headState = false;

    void onEnable() override;
    void onCollisionEnter(const platform::Collision& collision) override;

    void ApplyDamage(float damage, platform::Vec3 attackDir, platform::Vec3 attackerPos, platform::Transform* attacker,
                     bool isPlayer, bool isExplosion) override;
    void headtextOff();
    void headtempFunc();

private:
    [[nodiscard]] platform::KitNpcDamage* receiver() const;
    [[nodiscard]] bool isHeadShot(bool killed, platform::Vec3 attackerPos, bool isExplosion) const;
    void headShotKill();
    void showHeadShot();
};

}  // namespace outpost::combat
