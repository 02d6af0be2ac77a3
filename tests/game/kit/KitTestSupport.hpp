#pragma once
// Scenes for the kit's tests: the player rig with a bare input record, NPCs whose one body
// part forwards hits to their damage receiver, and a mission that records what it is told.

#include <functional>
#include <vector>

#include "engine/media/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/kit/KitBodyPart.hpp"
#include "game/kit/KitInput.hpp"
#include "game/kit/KitMission.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitPlayerRig.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::kit::kittest {

using outpost::testing::TestWorld;

struct Hit {
    float damage;
    engine::Vec3 attackDir;
    engine::Vec3 attackerPos;
    bool isPlayer;
    bool isExplosion;
};

// Passes every hit on unchanged, as the simplest hit location would.
class ForwardingPart : public KitBodyPart {
public:
    std::vector<Hit> hits;

    void ApplyDamage(float damage, engine::Vec3 attackDir, engine::Vec3 attackerPos, engine::Transform* attacker,
                     bool isPlayer, bool isExplosion) override {
        hits.push_back({damage, attackDir, attackerPos, isPlayer, isExplosion});
        if (auto* npc = gameObject().getComponentInParent<KitNpcDamage>()) {
            npc->applyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, nullptr, 0.0f);
        }
    }
};

class TestMission : public engine::Component, public KitMission {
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
inline engine::GameObject& makeNpc(engine::World& world, engine::Vec3 position, float hitPoints = 100.0f,
                                   engine::GameObject* parent = nullptr) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.createObject("npc", parent);
    root.transform().setPosition(position);
    root.addComponent<KitNpcAi>();
    root.addComponent<KitNpcDamage>().hitPoints = hitPoints;
    root.addComponent<engine::AudioSource>().playOnAwake = false;
    engine::GameObject& body = world.createObject("body", &root);
    body.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    body.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 1.0f};
    body.addComponent<engine::Rigidbody>().setKinematic(true);
    body.addComponent<ForwardingPart>();
    return root;
}

inline engine::Template npcTemplate(float hitPoints = 100.0f) {
    return [hitPoints](engine::World& world, engine::Vec3 position, engine::Quat rotation,
                       engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& npc = makeNpc(world, position, hitPoints, parent);
        npc.transform().setRotation(rotation);
        return npc;
    };
}

// The kit's player at position, with a bare input record for the test to fill.
struct PlayerRig {
    engine::GameObject& root;
    KitPlayer& player;
    KitInput& input;
    KitWeaponSet& weapons;
};

inline PlayerRig makePlayer(engine::World& world, engine::Vec3 position = {}, const KitPlayerRig& rig = {}) {
    engine::GameObject& root = world.instantiate(rig.makeTemplate(), position);
    auto& input = root.addComponent<KitInput>();
    return {root, *root.getComponent<KitPlayer>(), input, *root.getComponentInChildren<KitWeaponSet>(true)};
}

}  // namespace outpost::game::kit::kittest
