#pragma once
// Scenes for the kit's tests: the player rig with a bare input record, NPCs whose one body
// part forwards hits to their damage receiver, and a mission that records what it is told.

#include <functional>
#include <vector>

#include "platform/kit/KitBodyPart.hpp"
#include "platform/kit/KitInput.hpp"
#include "platform/kit/KitMission.hpp"
#include "platform/kit/KitNpcAi.hpp"
#include "platform/kit/KitNpcDamage.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/kit/KitPlayerRig.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/media/AudioSource.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "support/TestWorld.hpp"

namespace outpost::platform::kittest {

using outpost::testing::TestWorld;

struct Hit {
    float damage;
    Vec3 attackDir;
    Vec3 attackerPos;
    bool isPlayer;
    bool isExplosion;
};

// Passes every hit on unchanged, as the simplest hit location would.
class ForwardingPart : public KitBodyPart {
public:
    std::vector<Hit> hits;

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                     bool isExplosion) override {
        hits.push_back({damage, attackDir, attackerPos, isPlayer, isExplosion});
        if (auto* npc = gameObject().getComponentInParent<KitNpcDamage>()) {
            npc->applyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, nullptr, 0.0f);
        }
    }
};

class TestMission : public Component, public KitMission {
public:
    int remaining = 1;
    int deaths = 0;
    std::function<void()> onDeath;

    void NPCDeath() override {
        ++deaths;
        --remaining;
        if (onDeath) onDeath();
    }
    [[nodiscard]] int enemiesRemaining() const override { return remaining; }
};

// An NPC standing at position: a root with AI, damage and a sound source, and one 1 x 2 x 1
// body part on the ground.
inline GameObject& makeNpc(World& world, Vec3 position, float hitPoints = 100.0f, GameObject* parent = nullptr) {
    World::BuildScope scope(world);
    GameObject& root = world.createObject("npc", parent);
    root.transform().setPosition(position);
    root.addComponent<KitNpcAi>();
    root.addComponent<KitNpcDamage>().hitPoints = hitPoints;
    root.addComponent<AudioSource>().playOnAwake = false;
    GameObject& body = world.createObject("body", &root);
    body.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    body.addComponent<BoxCollider>().size = {1.0f, 2.0f, 1.0f};
    body.addComponent<Rigidbody>().setKinematic(true);
    body.addComponent<ForwardingPart>();
    return root;
}

inline Template npcTemplate(float hitPoints = 100.0f) {
    return [hitPoints](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& npc = makeNpc(world, position, hitPoints, parent);
        npc.transform().setRotation(rotation);
        return npc;
    };
}

// The kit's player at position, with a bare input record for the test to fill.
struct PlayerRig {
    GameObject& root;
    KitPlayer& player;
    KitInput& input;
    KitWeaponSet& weapons;
};

inline PlayerRig makePlayer(World& world, Vec3 position = {}, const KitPlayerRig& rig = {}) {
    GameObject& root = world.instantiate(rig.makeTemplate(), position);
    auto& input = root.addComponent<KitInput>();
    return {root, *root.getComponent<KitPlayer>(), input, *root.getComponentInChildren<KitWeaponSet>(true)};
}

}  // namespace outpost::platform::kittest
