#pragma once
// An NPC's behaviour, on the NPC's root object. It either patrols (walks its patrolRoute
// point after point, round and round, or stands where it is without one) or hunts (walks
// straight towards the player and, once within attackRange, hurts him by attackDamage every
// attackInterval seconds). A patrolling NPC starts to hunt when the player comes within
// sightRange or when it is hurt. Walking keeps the root's height and faces the way it goes.
// Switching the component off (as death does) stops it for good. playerWeapons is the
// player's KitWeaponSet, found on the object tagged "Player" on the first frame; through it
// the NPC's body parts reach the player (KitWeaponSet::player()).

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class KitNpcDamage;
class KitPlayer;
class KitWeaponSet;

class KitNpcAi : public engine::Component {
public:
    bool huntPlayer = false;
    std::vector<engine::Vec3> patrolRoute;  // m (world)

    float walkSpeed = 1.5f;       // m/s
    float runSpeed = 3.5f;        // m/s
    float sightRange = 25.0f;     // m
    float attackRange = 2.5f;     // m
    float attackDamage = 6.0f;    // hit points
    float attackInterval = 1.5f;  // s (scaled)

    engine::Ref<KitWeaponSet> playerWeapons;

    void start() override;
    void update() override;

    // Makes the NPC hunt from now on.
    void alert() { huntPlayer = true; }

    // The damage receiver on the same object, or null.
    [[nodiscard]] KitNpcDamage* npcDamage() const;
    [[nodiscard]] KitPlayer* player() const;

private:
    void patrol(float seconds);
    void hunt(KitPlayer& target, float seconds);
    // Walks on the horizontal plane towards point, stopping stopDistance short of it.
    void walkTowards(engine::Vec3 point, float speed, float seconds, float stopDistance);
    // Turns about up to look at point.
    void face(engine::Vec3 point);

    std::size_t routeIndex_ = 0;
    float attackCooldown_ = 0.0f;
    // The point face() last turned to and the transform's version right after the turn: an
    // NPC that has not moved since and faces the same point is left untouched, so physics
    // does not push its parts again.
    engine::Vec3 facedPoint_{};
    std::uint64_t facedVersion_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace outpost::game::kit
