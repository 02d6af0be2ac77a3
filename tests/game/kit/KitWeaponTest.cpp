/*
 * Fires the player's weapon at targets ahead and checks damage, fire rate, magazine, reload,
 * impact marker and the finishing shot. The NPC's ForwardingPart records a hit before passing it
 * to KitNpcDamage, so part.hits counts the shots that struck. Shooting and reloading are driven by
 * input latches and frames. The finishing shot is tested by calling showAction() directly, and it
 * depends on the mission's count of enemies, barrelHit, the muzzle point, the bullet template and
 * whether an earlier shot still runs.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"
#include "game/kit/KitEffects.hpp"
#include "game/kit/KitWeapon.hpp"

namespace outpost::game::kit {
namespace {

using kittest::ForwardingPart;
using kittest::makeNpc;
using kittest::makePlayer;
using kittest::PlayerRig;
using kittest::TestMission;
using kittest::TestWorld;

// The player at the origin looking along +z at an NPC 10 units ahead.
class KitWeaponTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerRig rig = makePlayer(world);
    engine::GameObject& npc = makeNpc(world, {0.0f, 0.0f, 10.0f}, 1000.0f);
    ForwardingPart& part = *npc.getComponentInChildren<ForwardingPart>();

    void SetUp() override {
        // With its AI running, the NPC could leave its place at z 10 and hurt the player, which
        // would upset the hit positions and counts.
        npc.getComponent<KitNpcAi>()->setEnabled(false);
        // The weapon set takes up its first weapon during this frame, so weapon() is called only
        // after it.
        world.frames(1, 0.02f);
    }
    KitWeapon& weapon() { return *rig.weapons.current(); }
};

TEST_F(KitWeaponTest, AShotDeliversTheWeaponsDamageToTheStruckBodyPart) {
    rig.input.fireHold = true;
    world.frames(1, 0.02f);
    ASSERT_EQ(part.hits.size(), 1u);
    const kittest::Hit& hit = part.hits[0];
    EXPECT_FLOAT_EQ(hit.damage, weapon().settings.damage);
    EXPECT_TRUE(hit.isPlayer);
    EXPECT_FALSE(hit.isExplosion);
    EXPECT_NEAR(hit.attackDir.z, 1.0f, 1e-5f);
    // The attacker's position is where the shot starts, 1.6 above the ground, and not the player's
    // root at height 0.
    EXPECT_NEAR(hit.attackerPos.y, 1.6f, 1e-5f);
    EXPECT_FLOAT_EQ(npc.getComponent<KitNpcDamage>()->hitPoints, 1000.0f - weapon().settings.damage);
}

TEST_F(KitWeaponTest, HeldFireShootsOncePerFireInterval) {
    weapon().settings.fireInterval = 0.1f;
    rig.input.fireHold = true;
    world.frames(50, 0.02f);  // one second
    // One second at 0.1 s a shot gives 10; one more or less depends on how the 0.02 s frames fall
    // against the interval.
    EXPECT_NEAR(static_cast<int>(part.hits.size()), 10, 1);
    rig.input.fireHold = false;
    const std::size_t shots = part.hits.size();
    // Another 0.4 s, time for four more shots if releasing the latch did not stop them.
    world.frames(20, 0.02f);
    EXPECT_EQ(part.hits.size(), shots);
}

TEST_F(KitWeaponTest, AnEmptyMagazineReloadsForTheReloadTime) {
    // Damage 10, a shot every 0.02 s, three rounds and a reload of one second: at one shot a
    // frame, three frames empty the magazine and the fourth starts the reload.
    weapon().settings = {"test", 10.0f, 0.02f, 3, 1.0f, 100.0f};
    // Run again so that the magazine is filled to the new size of 3.
    weapon().start();
    rig.input.fireHold = true;
    world.frames(3, 0.02f);
    EXPECT_EQ(weapon().bulletsLeft(), 0);
    world.frames(1, 0.02f);
    EXPECT_TRUE(weapon().reloading());
    // 0.9 s, still inside the reload, so holding fire adds no fourth hit.
    world.frames(45, 0.02f);
    EXPECT_EQ(part.hits.size(), 3u);
    // Fire is released before the reload ends; otherwise the new rounds would be shot off before
    // they are counted. The ten frames then bring the wait to about 1.1 s.
    rig.input.fireHold = false;
    world.frames(10, 0.02f);
    EXPECT_FALSE(weapon().reloading());
    EXPECT_EQ(weapon().bulletsLeft(), 3);
}

TEST_F(KitWeaponTest, TheReloadLatchRefillsAPartlyUsedMagazine) {
    rig.input.fireHold = true;
    world.frames(1, 0.02f);
    rig.input.fireHold = false;
    rig.input.reloadPress = true;
    world.frames(1, 0.02f);
    EXPECT_TRUE(weapon().reloading());
    // The cast drops any part of a frame, so one more is added to get past reloadSeconds.
    world.frames(static_cast<int>(weapon().settings.reloadSeconds / 0.02f) + 1, 0.02f);
    EXPECT_EQ(weapon().bulletsLeft(), weapon().settings.magazine);
}

TEST_F(KitWeaponTest, NoShotWhileTimeIsFrozenOrThePlayerIsDead) {
    rig.input.fireHold = true;
    world.time().timeScale = 0.0f;
    world.frames(5, 0.02f);
    EXPECT_TRUE(part.hits.empty());
    world.time().timeScale = 1.0f;
    // Time runs again and fire is still held, so only the player's death can keep the weapon
    // silent now.
    rig.player.applyDamage(1000.0f);
    world.frames(5, 0.02f);
    EXPECT_TRUE(part.hits.empty());
}

TEST_F(KitWeaponTest, TheImpactMarkerMovesToWhereTheShotStruck) {
    rig.input.fireHold = true;
    world.frames(1, 0.02f);
    const auto* effects = world.findObjectOfType<KitEffects>();
    ASSERT_TRUE(effects->impactObj);
    const engine::Vec3 impact = effects->impactObj->transform().position();
    // The body is 1 deep and centred on z 10, so its near face is at 9.5.
    EXPECT_NEAR(impact.z, 9.5f, 1e-3f);
    EXPECT_NEAR(impact.y, 1.6f, 1e-3f);
}

TEST_F(KitWeaponTest, AShotAtABarrelIsRememberedAndAMissClearsIt) {
    // Takes the NPC out of the line of fire, so that the shot meets the barrel first and, once
    // that is moved too, nothing at all.
    npc.transform().setPosition({50.0f, 0.0f, 0.0f});
    engine::GameObject& barrel = world.createObject("barrel");
    barrel.tag = KitWeapon::kBarrelTag;
    barrel.transform().setPosition({0.0f, 1.6f, 5.0f});
    barrel.addComponent<engine::BoxCollider>();
    world.frames(1, 0.02f);
    rig.input.fireHold = true;
    world.frames(1, 0.02f);
    EXPECT_TRUE(weapon().barrelHit);
    barrel.transform().setPosition({50.0f, 1.6f, 50.0f});
    // Fire is still held, so a later shot within these 0.6 s goes through the empty space and
    // clears the flag.
    world.frames(30, 0.02f);
    EXPECT_FALSE(weapon().barrelHit);
}

class KitShowActionTest : public KitWeaponTest {
protected:
    TestMission& mission = world.createObject("mission").addComponent<TestMission>();
    engine::GameObject& muzzle = world.createObject("bulletPos");
    int launched = 0;

    void SetUp() override {
        // The base set-up has to come first, since it runs the frame that gives weapon() a current
        // weapon.
        KitWeaponTest::SetUp();
        muzzle.transform().setPosition({0.0f, 1.5f, 0.5f});
        weapon().bulletPos = muzzle.ref();
        weapon().bullet = [this](engine::World& w, engine::Vec3 p, engine::Quat,
                                 engine::GameObject*) -> engine::GameObject& {
            ++launched;
            engine::GameObject& shot = w.createObject("actionBullet");
            shot.transform().setPosition(p);
            return shot;
        };
    }
};

TEST_F(KitShowActionTest, LaunchesTheFinishingShotAtTheMuzzleOnlyWhenNoEnemyRemains) {
    mission.remaining = 1;
    weapon().showAction();
    EXPECT_EQ(launched, 0);
    mission.remaining = 0;
    weapon().showAction();
    EXPECT_EQ(launched, 1);
    ASSERT_TRUE(rig.weapons.actionBulletRunning());
    EXPECT_NEAR(rig.weapons.actionBullet->transform().position().z, 0.5f, 1e-5f);
    // Nothing tells the weapon set that the shot is over: it counts as running for as long as its
    // object exists.
    world.destroy(*rig.weapons.actionBullet);
    world.frames(1, 0.02f);
    EXPECT_FALSE(rig.weapons.actionBulletRunning());
}

TEST_F(KitShowActionTest, NoSecondFinishingShotWhileOneRuns) {
    mission.remaining = 0;
    weapon().showAction();
    // No frame runs between the two calls, so the first shot still exists and blocks another, even
    // as the count drops to -1.
    mission.remaining = -1;
    weapon().showAction();
    EXPECT_EQ(launched, 1);
}

TEST_F(KitShowActionTest, NoFinishingShotAfterABarrelHitOrWithoutItsTemplateOrPoint) {
    mission.remaining = 0;
    // Each of the three calls lacks exactly one condition, with the previous one restored first,
    // so each is shown to be enough to stop the launch.
    weapon().barrelHit = true;
    weapon().showAction();
    weapon().barrelHit = false;
    weapon().bulletPos.reset();
    weapon().showAction();
    weapon().bulletPos = muzzle.ref();
    weapon().bullet = nullptr;
    weapon().showAction();
    EXPECT_EQ(launched, 0);
}

}  // namespace
}  // namespace outpost::game::kit
