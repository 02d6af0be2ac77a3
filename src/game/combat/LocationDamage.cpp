/*
 * Turns a hit on a body part into damage on the whole NPC and decides whether it was a head shot.
 * ApplyDamage compares the NPC's state before and after the damage to find a kill, isHeadShot
 * tests the remaining conditions, and headShotKill either presents the result through showHeadShot
 * or leaves headState and lastEnemy for actionBulletScript to read. Separately, parts of living
 * NPCs stop colliding with parts of dead ones once they touch.
 */
#include "game/combat/LocationDamage.hpp"

#include "engine/media/Renderer.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/kit/KitAudio.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::combat {

using engine::Vec3;
using kit::KitNpcDamage;

namespace {

// Volume, blend, pitch and the distances of the head-shot sound.
constexpr float kHeadShotVolume = 0.6f;
constexpr float kHeadShotBlend = 0.0f;
constexpr float kHeadShotPitch = 1.0f;
constexpr float kHeadShotMinDistance = 1.0f;
constexpr float kHeadShotMaxDistance = 500.0f;

std::string shaderNamed(engine::World& world, std::string_view name) {
    const std::string* found = world.media().materials.findShader(name);
    return found ? *found : std::string();
}

// Whether the NPC of a body part is alive (true), dead (false) or unknown (no NPC wired).
std::optional<bool> npcAliveOf(const LocationDamage& part) {
    if (!part.AIComponent) return std::nullopt;
    // Life is judged by whether the AI component is enabled, not by hit points.
    return part.AIComponent->enabled();
}

}  // namespace

void LocationDamage::onEnable() {
    // Each part takes this over as it is enabled, so instance names the one enabled last.
    instance() = engine::makeRef(*this);
    shader1 = shaderNamed(world(), kXrayShader);
    shader2 = shaderNamed(world(), kStandardShader);
    if (auto* body = getComponent<engine::Rigidbody>()) thisRigidBody = engine::makeRef(*body);
    // A part that is enabled again, for instance on a reused NPC, can score a new head shot.
    headShotState = false;
}

void LocationDamage::onCollisionEnter(const engine::Collision& collision) {
    // An unknown state equals neither true nor false, so a part without an NPC fails this test and
    // the one on the other part below.
    if (npcAliveOf(*this) != true || !collision.collider) return;
    const auto* other = collision.collider->gameObject().getComponent<LocationDamage>();
    if (!other || npcAliveOf(*other) != false) return;
    // Only this pair of colliders is exempted; other parts of the same two NPCs are handled when
    // they touch.
    if (auto* mine = getComponent<engine::Collider>()) world().physics().ignoreCollision(*mine, *collision.collider);
}

void LocationDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, engine::Transform* attacker,
                                 bool isPlayer, bool isExplosion) {
    KitNpcDamage* npc = receiver();
    if (!npc) {
        logError("An NPC body part was hit without a reference to its NPC component");
        return;
    }
    // A hit on a corpse (a ragdoll hit, a head struck after the body shot that killed) is no
    // kill, so it never pays a head shot.
    const bool wasAlive = !npc->dead();
    // With a multiplier of 2.5, a 20-point hit deals 50 from the player but stays 20 from anyone
    // else.
    const float dealt = isPlayer ? damage * damageMultiplier : damage;
    npc->applyDamage(dealt, attackDir, attackerPos, attacker, isPlayer, isExplosion, thisRigidBody.get(), damageForce);
    // Has to be read after applyDamage: an NPC with 30 hit points that takes 50 counts as killed
    // by this hit.
    const bool killed = wasAlive && npc->hitPoints <= 0.0f;
    if (isPlayer && isHeadShot(killed, attackerPos, isExplosion)) headShotKill();
}

// Scheduled by showHeadShot to take the banner down again. The mission is looked up anew because
// it may have gone during the delay.
void LocationDamage::headtextOff() {
    const auto* mission = shell::gamePlayManager::instance().get();
    if (!mission) return;
    engine::setShown(mission->headScore, false);
    if (mission->headshotText) mission->headshotText->gameObject().setActive(false);
}

void LocationDamage::headtempFunc() {
    if (!AIComponent) return;
    engine::Transform& root = AIComponent->transform();
    // The body mesh is child 1 of the root's child 0, so both counts are tested before the
    // children are reached.
    if (root.childCount() > 0 && root.child(0).childCount() > 1) {
        if (auto* model = root.child(0).child(1).gameObject().getComponent<engine::Renderer>()) {
            model->material.shader = shader2;
        }
    }
    if (root.childCount() > 1) root.child(1).gameObject().setActive(false);
}

KitNpcDamage* LocationDamage::receiver() const { return AIComponent ? AIComponent->npcDamage() : nullptr; }

// The range is exclusive: a shooter 14.9 m away scores, one at exactly 15 m does not. A true
// result also guarantees that headShot holds a clip, which showHeadShot dereferences without a
// test.
bool LocationDamage::isHeadShot(bool killed, Vec3 attackerPos, bool isExplosion) const {
    return headShot && !headShotState && killed &&
           Vec3::distance(transform().position(), attackerPos) < kHeadShotRange && !isExplosion;
}

void LocationDamage::headShotKill() {
    // The draw may come out at exactly 0, which must not let a part without a chance slow time.
    const float draw = random().value();
    // A chance of 0.25 starts bullet time on a draw of 0.2 but not on 0.3.
    if (sloMoKillChance > 0.0f && sloMoKillChance >= draw) {
        if (kit::KitPlayer* player = AIComponent->player()) player->startBulletTime(sloMoTime);
    }
    // Set before the paths split, so the part counts as scored whether or not the finishing shot
    // takes over.
    headShotState = true;
    const kit::KitWeaponSet* weapons = AIComponent->playerWeapons.get();
    // While the finishing shot runs, the sound, banner and reward below are skipped. fatalHeadShot
    // in actionBulletScript needs both values: lastEnemy to find this part and headState to
    // confirm the head shot.
    if (weapons && weapons->actionBulletRunning()) {
        headState = true;
        lastEnemy() = gameObject().ref();
        return;
    }
    showHeadShot();
}

void LocationDamage::showHeadShot() {
    kit::KitAudio::playClipAt(world(), *headShot, transform().position(), kHeadShotVolume, kHeadShotBlend,
                              kHeadShotPitch, kHeadShotMinDistance, kHeadShotMaxDistance);
    if (const auto* mission = shell::gamePlayManager::instance().get()) {
        if (mission->headshotText) mission->headshotText->gameObject().setActive(true);
        engine::setShown(mission->headScore, true);
        engine::setShown(mission->bodyScore, false);
    }
    invoke(&LocationDamage::headtextOff, kHeadTextSeconds);
    engine::SettingsStore& store = world().store();
    // Stands outside the mission test, so the cash is added even when there is no banner to show.
    shell::addToStored(store, shell::kHeadRewardKey, kHeadShotReward);
}

}  // namespace outpost::game::combat
