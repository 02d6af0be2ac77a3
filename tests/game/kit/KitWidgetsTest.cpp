/*
 * Drives the on-screen stick, the one-shot sound and the pickups in a small test world and checks
 * what a caller can read from them afterwards. The stick is dragged by hand and read at once,
 * without running a frame, while sounds and pickups act as the world's clock runs, so those tests
 * set up objects first and then advance time or frames. A weak object reference taken before the
 * clock runs tells whether an object has been removed by then.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"
#include "game/kit/KitAudio.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/OnScreenStick.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makePlayer;
using kittest::PlayerRig;
using kittest::TestWorld;

class OnScreenStickTest : public ::testing::Test {
protected:
    TestWorld world;
    OnScreenStick& stick = world.createObject("joystick").addComponent<OnScreenStick>();
};

TEST_F(OnScreenStickTest, ReadsTheHandlesOffsetWithinTheRim) {
    // A reading is the offset divided by the rim's radius: 30 of 60 gives 0.5 and -45 of 60 gives
    // -0.75.
    stick.drag(30.0f, -45.0f);
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.vertical(), -0.75f);
    // Ten times the radius reads as a full push, and the handle itself stops on the rim.
    stick.drag(600.0f, 0.0f);
    EXPECT_FLOAT_EQ(stick.horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick.transform().child(0).localPosition().x, stick.radius);
}

TEST_F(OnScreenStickTest, SnappedAxesReadWholePushes) {
    stick.snapHorizontal = true;
    // 29 of 60 is just under half a push and snaps to 0, while -30 is exactly half and snaps to
    // -1. The vertical axis is not snapped, so 12 still reads 0.2.
    stick.drag(29.0f, 12.0f);
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(stick.vertical(), 0.2f);
    stick.drag(-30.0f, 0.0f);
    EXPECT_FLOAT_EQ(stick.horizontal(), -1.0f);
}

TEST_F(OnScreenStickTest, EventOffAndAHandleMovedBackToTheCentreBothRelease) {
    stick.drag(20.0f, 40.0f);
    stick.eventOff();
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(stick.vertical(), 0.0f);
    stick.drag(20.0f, 40.0f);
    stick.transform().child(0).setLocalPosition({});
    EXPECT_FLOAT_EQ(stick.vertical(), 0.0f);
}

TEST(KitAudioTest, PlaysTheClipAtThePointWithItsSettingsAndRemovesItAfterwards) {
    TestWorld world;
    KitAudio& sound = KitAudio::playClipAt(world, {"headShot", 0.5f}, {1, 2, 3}, 0.6f, 0.0f, 1.0f, 1.0f, 500.0f);
    const auto* source = sound.getComponent<engine::AudioSource>();
    ASSERT_EQ(source->plays().size(), 1u);
    EXPECT_EQ(source->plays()[0].clip, "headShot");
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    EXPECT_FLOAT_EQ(sound.spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(sound.minDistance, 1.0f);
    EXPECT_FLOAT_EQ(sound.maxDistance, 500.0f);
    EXPECT_EQ(sound.transform().position(), (engine::Vec3{1, 2, 3}));
    // The reference turns false once the object is destroyed. The clip lasts 0.5 seconds, so the
    // object is there at 0.4 and gone at 0.6.
    const engine::Ref<engine::GameObject> object = sound.gameObject().ref();
    world.runFor(0.4);
    EXPECT_TRUE(object);
    world.runFor(0.2);
    EXPECT_FALSE(object);
}

class KitPickupTest : public ::testing::Test {
protected:
    TestWorld world;
    // The weapon test needs something in slot 3, so the rig is given one more weapon.
    PlayerRig rig = makePlayer(world, {}, [] {
        KitPlayerRig r;
        r.others = {{"third"}};
        return r;
    }());

    KitPickup& pickupAt(engine::Vec3 position) {
        engine::GameObject& object = world.createObject("pickup");
        object.transform().setPosition(position);
        return object.addComponent<KitPickup>();
    }
};

TEST_F(KitPickupTest, AHealthPickupHealsThePlayerWhoWalksOntoItAndGoes) {
    rig.player.hitPoints = 100.0f;
    // Three units away is out of reach, so five frames change nothing; the move below leaves one
    // unit.
    KitPickup& pickup = pickupAt({0.0f, 0.0f, 3.0f});
    const float amount = pickup.amount;  // the pickup is gone once taken
    const engine::Ref<engine::GameObject> object = pickup.gameObject().ref();
    world.frames(5);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, 100.0f);
    rig.root.transform().setPosition({0.0f, 0.0f, 2.0f});
    world.frames(5);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, 100.0f + amount);
    EXPECT_FALSE(object);
}

TEST_F(KitPickupTest, AHealthPickupStaysWhileItWouldBeWasted) {
    const engine::Ref<engine::GameObject> object = pickupAt({}).gameObject().ref();
    world.frames(5);
    EXPECT_TRUE(object);
    // A player with no hit points left is not brought back by the pickup, which also stays.
    rig.player.hitPoints = 0.0f;
    world.frames(5);
    EXPECT_TRUE(object);
    EXPECT_FLOAT_EQ(rig.player.hitPoints, 0.0f);
}

TEST_F(KitPickupTest, AWeaponPickupMakesItsSlotCarried) {
    KitPickup& pickup = pickupAt({});
    pickup.kind = KitPickup::Kind::Weapon;
    pickup.weaponSlot = 3;
    world.frames(5);
    EXPECT_TRUE(rig.weapons.weapon(3)->haveWeapon);
}

}  // namespace
}  // namespace outpost::game::kit
