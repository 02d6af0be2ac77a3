#pragma once
// An NPC's hit points, on the NPC's root object beside KitNpcAi. applyDamage subtracts the
// damage; the hit that takes hitPoints to 0 or below kills the NPC, in this order before
// applyDamage returns: the AI is switched off, the mission's NPCDeath() runs (KitMission),
// dieSound plays on the root's AudioSource, and the carried drop (a template, set by the
// spawner or the scene) is created where the NPC stood. Later in the same frame the body
// tips over away from the shot; it stays corpseSeconds and is removed. A hurt NPC that
// lives starts to hunt. Hits on a dead NPC change nothing but push the struck part when its
// body is dynamic. current is the receiver that took the latest hit, for those who replay
// it (its death sound, say).

#include <optional>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::engine {
class Rigidbody;
class Transform;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitNpcDamage : public engine::Component {
public:
    static inline const engine::WorldStatic<engine::Ref<KitNpcDamage>> current;

    float hitPoints = 100.0f;  // hit points
    std::optional<engine::AudioClip> dieSound;
    engine::Template drop;
    float corpseSeconds = 10.0f;  // s (scaled)

    // hitBody: the struck part's body, pushed along attackDir by bodyForce (an impulse) once
    // the NPC is dead; null for none. The attacker arguments are those the weapon reported.
    void applyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos, engine::Transform* attacker,
                     bool isPlayer, bool isExplosion, engine::Rigidbody* hitBody, float bodyForce);

    [[nodiscard]] bool dead() const { return dead_; }

private:
    void die(engine::Vec3 attackDir);
    void dropPickup();
    void fall();

    bool dead_ = false;
    engine::Vec3 fallAxis_{};
};

}  // namespace outpost::game::kit
