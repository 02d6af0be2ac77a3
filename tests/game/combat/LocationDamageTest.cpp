/*
 * Tests hits on the body parts of enemies in a running level, and above all when a head hit counts
 * as a head shot. A part passes damage on to its NPC; if that hit kills, the mission counts the
 * death first and the head-shot rules run afterwards. They then give reward, sound, markers and
 * perhaps bullet time, or hand the level's last enemy over to the finishing shot. Two tests differ
 * in setup: one fires the player's weapon instead of calling shoot(), and the last drops body
 * parts of small hand-made NPCs onto each other.
 */
#include <gtest/gtest.h>

#include <utility>

#include "PlayLevel.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Text.hpp"
#include "game/kit/KitAudio.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "support/CaseNames.hpp"

namespace outpost::game::combat::testing {
namespace {

using kit::KitNpcDamage;

// Level 8: 11 enemies of 150 hit points, three alive at a time, so no kill here is the last.
class LocationDamageTest : public PlayLevel {
protected:
    void SetUp() override { play(8); }

    // Sounds are objects of their own in the scene, so they are counted by clip name; each match
    // adds one.
    [[nodiscard]] std::size_t headShotSounds() const {
        std::size_t n = 0;
        for (const auto* sound : world.findObjectsOfType<kit::KitAudio>())
            n += sound->clip.name == "headshot";
        return n;
    }
    [[nodiscard]] bool headMarkersShown() const {
        return mission().headScore->activeSelf() && mission().headshotText->gameObject().activeSelf();
    }
};

// The distance lies just inside the limit, since a kill at 15 units is an ordinary one. The 60
// points are enough against 150 only through the head's multiplier.
TEST_F(LocationDamageTest, AKillingHeadHitFromCloseByIsAHeadShot) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    LocationDamage& head = part(npc, true);
    // A chance of 1 makes bullet time certain, so the check below does not depend on luck.
    head.sloMoKillChance = 1.0f;
    shoot(head, 60.0f, 14.9f);
    EXPECT_LE(npc.hitPoints, 0.0f);
    EXPECT_TRUE(head.headShotState);
    EXPECT_EQ(headReward(), LocationDamage::kHeadShotReward);
    EXPECT_EQ(headShotSounds(), 1u);
    EXPECT_TRUE(headMarkersShown());
    EXPECT_FALSE(mission().bodyScore->activeSelf());
    EXPECT_TRUE(player().bulletTimeActive);
    world.runFor(1.3, kFrame);
    EXPECT_FALSE(mission().headScore->activeSelf());
    EXPECT_FALSE(mission().headshotText->gameObject().activeSelf());
}

TEST_F(LocationDamageTest, TheHeadShotSoundPlaysFlatAtTheHeadWithItsSettings) {
    LocationDamage& head = part(*aliveNpcs(1)[0], true);
    // Taken before the shot, because the kill may move or remove the head.
    const engine::Vec3 at = head.transform().position();
    shoot(head, 1000.0f, 5.0f);
    const auto* sound = world.findObjectOfType<kit::KitAudio>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform().position(), at);
    EXPECT_FLOAT_EQ(sound->getComponent<engine::AudioSource>()->volume, 0.6f);
    EXPECT_FLOAT_EQ(sound->getComponent<engine::AudioSource>()->pitch, 1.0f);
    EXPECT_FLOAT_EQ(sound->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(sound->minDistance, 1.0f);
    EXPECT_FLOAT_EQ(sound->maxDistance, 500.0f);
}

struct OrdinaryKill {
    const char* name;
    float distance;
    bool isExplosion;
};

class LocationDamageOrdinaryKillTest : public LocationDamageTest, public ::testing::WithParamInterface<OrdinaryKill> {};

// The damage is far more than enough in each case, so distance or explosion alone decides. The
// kill still shows the body score, while a bullet-time chance of 1 has no effect.
TEST_P(LocationDamageOrdinaryKillTest, IsNoHeadShot) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    // At the origin the head sits on the up axis, where distances along z are exact.
    npc.transform().setPosition({});
    LocationDamage& head = part(npc, true);
    head.sloMoKillChance = 1.0f;
    shoot(head, 1000.0f, GetParam().distance, GetParam().isExplosion);
    EXPECT_LE(npc.hitPoints, 0.0f);
    EXPECT_FALSE(head.headShotState);
    EXPECT_EQ(headReward(), 0);
    EXPECT_EQ(headShotSounds(), 0u);
    EXPECT_FALSE(mission().headScore->activeSelf());
    EXPECT_TRUE(mission().bodyScore->activeSelf());
    EXPECT_FALSE(player().bulletTimeActive);
}

INSTANTIATE_TEST_SUITE_P(Kills, LocationDamageOrdinaryKillTest,
                         ::testing::Values(OrdinaryKill{"AtFifteenUnits", 15.0f, false},
                                           OrdinaryKill{"FromFarAway", 40.0f, false},
                                           OrdinaryKill{"ByAnExplosion", 2.0f, true}),
                         outpost::testing::caseName);

// A head hit that leaves the enemy alive does not use up the head shot: the second hit kills and
// pays the full reward.
TEST_F(LocationDamageTest, AHeadHitThatDoesNotKillGivesNothingButALaterKillingOneDoes) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    LocationDamage& head = part(npc, true);
    shoot(head, 10.0f, 3.0f);
    EXPECT_GT(npc.hitPoints, 0.0f);
    EXPECT_FALSE(head.headShotState);
    EXPECT_EQ(headReward(), 0);
    shoot(head, 1000.0f, 3.0f);
    EXPECT_TRUE(head.headShotState);
    EXPECT_EQ(headReward(), LocationDamage::kHeadShotReward);
}

// The head is hit under ideal conditions, but the NPC died from the body shot, so this hit did not
// kill and earns nothing.
TEST_F(LocationDamageTest, AHeadStruckAfterTheBodyShotThatKilledIsNoHeadShot) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    shoot(part(npc, false), 1000.0f, 3.0f);
    ASSERT_TRUE(npc.dead());
    LocationDamage& head = part(npc, true);
    head.sloMoKillChance = 1.0f;
    shoot(head, 1000.0f, 3.0f);
    EXPECT_FALSE(head.headShotState);
    EXPECT_EQ(headReward(), 0);
    EXPECT_EQ(headShotSounds(), 0u);
    EXPECT_FALSE(player().bulletTimeActive);
}

TEST_F(LocationDamageTest, AHeadHitAgainAfterItsHeadShotNeverRepeatsIt) {
    LocationDamage& head = part(*aliveNpcs(1)[0], true);
    shoot(head, 1000.0f, 3.0f);
    shoot(head, 1000.0f, 3.0f);
    EXPECT_EQ(headReward(), LocationDamage::kHeadShotReward);
}

TEST_F(LocationDamageTest, TheMultiplierScalesThePlayersHitsOnlyAndTheHeadsIsTheHighest) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    LocationDamage& head = part(npc, true);
    LocationDamage& body = part(npc, false);
    EXPECT_GT(head.damageMultiplier, body.damageMultiplier);
    const float before = npc.hitPoints;
    // This direct call stands for a hit that is not the player's, so exactly 10 points go. The
    // shot after it takes 10 times the head's multiplier on top.
    head.ApplyDamage(10.0f, {0, 0, -1}, head.transform().position(), nullptr, false, false);
    EXPECT_FLOAT_EQ(npc.hitPoints, before - 10.0f);
    shoot(head, 10.0f, 3.0f);
    EXPECT_FLOAT_EQ(npc.hitPoints, before - 10.0f - 10.0f * head.damageMultiplier);
}

// Repeated on three enemies because the chance applies to each kill separately. The head shot
// itself must still count.
TEST_F(LocationDamageTest, BulletTimeNeverStartsWithNoChance) {
    for (KitNpcDamage* npc : aliveNpcs(3)) {
        LocationDamage& head = part(*npc, true);
        head.sloMoKillChance = 0.0f;
        shoot(head, 1000.0f, 3.0f);
        EXPECT_TRUE(head.headShotState);
        EXPECT_FALSE(player().bulletTimeActive);
    }
}

TEST_F(LocationDamageTest, TwoHeadShotsThatAreNotTheLastKillAddFourHundred) {
    const auto npcs = aliveNpcs(2);
    shoot(part(*npcs[0], true), 1000.0f, 5.0f);
    shoot(part(*npcs[1], true), 1000.0f, 10.0f);
    EXPECT_EQ(headReward(), 2 * LocationDamage::kHeadShotReward);
    EXPECT_EQ(mission().remainingEnemies, mission().totalEnemies - 2);
}

// The last enemy is left to the action bullet: the head is marked and remembered as lastEnemy(),
// but reward and sound are held back here.
TEST_F(LocationDamageTest, TheLastKillByHeadShotHandsItToTheFinishingShotAndPaysNothing) {
    kit::KitWeapon& weapon = *mission().weaponSet->current();
    engine::GameObject& muzzle = world.createObject("bulletPos");
    weapon.bulletPos = muzzle.ref();
    // The finishing shot needs a muzzle and a bullet to create. An empty object is enough, because
    // only its start is checked.
    weapon.bullet = [](engine::World& w, engine::Vec3, engine::Quat, engine::GameObject*) -> engine::GameObject& {
        return w.createObject("actionBullet");
    };
    // Lowering the counter makes the next kill the last one without fighting through the whole
    // level.
    mission().remainingEnemies = 1;
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    LocationDamage& head = part(npc, true);
    shoot(head, 1000.0f, 5.0f);
    EXPECT_TRUE(mission().weaponSet->actionBulletRunning());
    EXPECT_TRUE(head.headShotState);
    EXPECT_TRUE(head.headState);
    EXPECT_EQ(LocationDamage::lastEnemy().get(), &head.gameObject());
    EXPECT_EQ(headReward(), 0);
    EXPECT_EQ(headShotSounds(), 0u);
}

// This order matters: the head shot reads the counter already reduced to recognise the last kill,
// and it can hide the body score only after the death has shown it.
TEST_F(LocationDamageTest, TheMissionCountedTheKillBeforeTheHeadShotRan) {
    const int before = mission().remainingEnemies;
    LocationDamage& head = part(*aliveNpcs(1)[0], true);
    shoot(head, 1000.0f, 5.0f);
    EXPECT_EQ(mission().remainingEnemies, before - 1);
    // The body-score popup that the death showed was hidden again by the head shot.
    EXPECT_FALSE(mission().bodyScore->activeSelf());
}

TEST_F(LocationDamageTest, APartWithoutItsNpcLogsAnErrorAndDoesNothing) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    LocationDamage& head = part(npc, true);
    const float before = npc.hitPoints;
    // With the reference emptied the hit has nowhere to go, so it must end in the log message with
    // hit points and reward untouched.
    head.AIComponent.reset();
    shoot(head, 1000.0f, 3.0f);
    EXPECT_TRUE(world.logged("An NPC body part was hit without a reference to its NPC component"));
    EXPECT_FLOAT_EQ(npc.hitPoints, before);
    EXPECT_EQ(headReward(), 0);
}

TEST_F(LocationDamageTest, AWeaponShotAtTheHeadFromCloseByIsAHeadShot) {
    KitNpcDamage& npc = *aliveNpcs(1)[0];
    kit::KitNpcAi& ai = *npc.getComponent<kit::KitNpcAi>();
    // The enemy must stand still, or it would walk out of the line of fire that is set up below.
    ai.runSpeed = ai.walkSpeed = 0.0f;
    const engine::Transform& eye = player().transform();
    // Eight units straight ahead is well inside the head-shot limit of 15.
    npc.transform().setPositionAndRotation(eye.position() + eye.forward() * 8.0f, eye.rotation());
    LocationDamage& head = part(npc, true);
    // Shots go out at eye height; put the head's centre there.
    npc.transform().translate({0.0f, 1.6f - head.transform().position().y, 0.0f});
    world.runFrame(kFrame);
    input().fire();
    // The number of shots needed is left open, but the loop gives up after 120 frames so that a
    // miss fails the checks instead of hanging.
    for (int i = 0; i < 120 && !npc.dead(); ++i)
        world.runFrame(kFrame);
    input().stop_fire();
    EXPECT_TRUE(npc.dead());
    EXPECT_TRUE(head.headShotState);
    EXPECT_EQ(headReward(), LocationDamage::kHeadShotReward);
}

// One body part on an NPC of its own: a box at position, kinematic or loose.
LocationDamage& npcPart(engine::World& world, engine::Vec3 position, bool kinematic) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.createObject("npc");
    auto& ai = root.addComponent<kit::KitNpcAi>();
    root.addComponent<KitNpcDamage>();
    engine::GameObject& body = world.createObject("body", &root);
    body.transform().setPosition(position);
    body.addComponent<engine::BoxCollider>();
    body.addComponent<engine::Rigidbody>().setKinematic(kinematic);
    auto& part = body.addComponent<LocationDamage>();
    part.AIComponent = engine::makeRef(ai);
    return part;
}

// The two bodies should pass through each other exactly when one of them is dead and the other is
// not.
struct Fall {
    const char* name;
    bool standingDead;
    bool droppedDead;
    bool passesThrough;
};

class LocationDamageFallTest : public ::testing::TestWithParam<Fall> {};

// A loose body part dropped onto a standing one: a living NPC and a dead one pass through
// each other, two of a kind do not.
TEST_P(LocationDamageFallTest, OnlyTheLivingAndTheDeadStopColliding) {
    TestWorld world;
    LocationDamage& standing = npcPart(world, {0.0f, 0.5f, 0.0f}, true);
    LocationDamage& dropped = npcPart(world, {0.0f, 2.0f, 0.0f}, false);
    for (auto [part, dead] :
         {std::pair{&standing, GetParam().standingDead}, std::pair{&dropped, GetParam().droppedDead}}) {
        if (dead) part->ApplyDamage(1000.0f, {}, {}, nullptr, true, false);
    }
    // Long enough for a free fall from 2.0 to end far below zero, as there is no floor. If the
    // bodies collide, the dropped box comes to rest on the standing one, whose centre is at 0.5,
    // with its own centre one unit higher at 1.5.
    world.runFor(1.5, 1.0f / 60.0f);
    const float y = dropped.transform().position().y;
    if (GetParam().passesThrough) {
        EXPECT_LT(y, 0.0f);
    } else {
        EXPECT_NEAR(y, 1.5f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LocationDamageFallTest,
                         ::testing::Values(Fall{"BothAlive", false, false, false}, Fall{"BothDead", true, true, false},
                                           Fall{"DeadOntoLiving", false, true, true},
                                           Fall{"LivingOntoDead", true, false, true}),
                         outpost::testing::caseName);

}  // namespace
}  // namespace outpost::game::combat::testing
