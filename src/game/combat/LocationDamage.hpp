#pragma once
// One body part of an NPC (a head, a torso, a limb): scales the player's hits on it by its
// multiplier, passes them to the NPC's damage receiver and, when the part is a head (it has
// a headShot clip) and the hit kills from close range, runs the head shot: an optional
// bullet time, the sound, the banner and 200 more "headReward" cash, or, when the kill
// launched the finishing shot, hands the head shot to that camera instead.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "game/kit/KitBodyPart.hpp"

namespace outpost::engine {
class GameObject;
class Rigidbody;
}  // namespace outpost::engine
namespace outpost::game::kit {
class KitNpcAi;
class KitNpcDamage;
}  // namespace outpost::game::kit

namespace outpost::game::combat {

class LocationDamage : public kit::KitBodyPart {
public:
    static constexpr float kHeadShotRange = 15.0f;   // m from the shooter
    static constexpr int kHeadShotReward = 200;      // cash
    static constexpr float kHeadTextSeconds = 1.2f;  // s (scaled)
    static constexpr std::string_view kXrayShader = "Outpost/XRay";
    static constexpr std::string_view kStandardShader = "Mobile/Bumped Diffuse";

    static inline const engine::WorldStatic<engine::Ref<LocationDamage>> instance;
    static inline const engine::WorldStatic<engine::Ref<engine::GameObject>> lastEnemy;

    engine::Ref<kit::KitNpcAi> AIComponent;
    float damageMultiplier = 1.0f;  // on the player's damage
    float damageForce = 2.75f;      // impulse on a dead NPC's part, N s
    std::optional<engine::AudioClip> headShot;
    bool headShotState = false;
    float sloMoKillChance = 0.0f;  // 0..1
    float sloMoTime = 0.9f;        // real seconds of bullet time
    // Shader names, empty when the world has no such shader.
    std::string shader1;
    std::string shader2;
    engine::Ref<engine::Rigidbody> thisRigidBody;
    bool headState = false;

    void onEnable() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos, engine::Transform* attacker,
                     bool isPlayer, bool isExplosion) override;
    void headtextOff();
    void headtempFunc();

private:
    [[nodiscard]] kit::KitNpcDamage* receiver() const;
    [[nodiscard]] bool isHeadShot(bool killed, engine::Vec3 attackerPos, bool isExplosion) const;
    void headShotKill();
    void showHeadShot();
};

}  // namespace outpost::game::combat
