#pragma once
// A collider of an NPC that takes weapon hits for it (a head, a torso, a leg). The kit's
// weapons deliver every hit-scan hit to the KitBodyPart on the struck collider's object;
// the game derives its hit-location component from this class and passes the hit on to the
// NPC's KitNpcDamage, scaled as it sees fit. Colliders without one (walls, props) only stop
// the shot. An NPC is assembled as: a root object with KitNpcAi, KitNpcDamage and an
// AudioSource (no collider of its own, so shots reach the parts), and under it one child per
// body part with a collider, a kinematic Rigidbody and a KitBodyPart.

#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class Transform;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitBodyPart : public engine::Component {
public:
    // One hit on this part: damage as the weapon deals it, the shot's direction, where the
    // attacker stood, the attacker's transform (null when unknown), whether the player fired
    // it and whether it is an explosion's blast.
    virtual void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos,
                             engine::Transform* attacker, bool isPlayer, bool isExplosion) = 0;
};

}  // namespace outpost::game::kit
