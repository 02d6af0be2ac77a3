/*
 * Drives a KitWeaponSet through input latches and selectWeapon() and checks which slot is current
 * and which weapon objects are active. The set takes up its first weapon on the first frame, so
 * firstWeapon has to be set before that frame and presses come after it. Slots whose weapon is not
 * carried are passed over or refused until haveWeapon is set.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"
#include "game/kit/KitWeapon.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makePlayer;
using kittest::PlayerRig;
using kittest::TestWorld;

// Slots: 0 hands, 1 pistol and 2 rifle (carried), 3 and 4 not carried.
KitPlayerRig fourWeapons() {
    KitPlayerRig rig;
    rig.others = {{"third"}, {"fourth"}};
    return rig;
}

class KitWeaponSetTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerRig rig = makePlayer(world, {}, fourWeapons());
    KitWeaponSet& set = rig.weapons;

    [[nodiscard]] bool shown(int slot) const { return set.weapon(slot)->gameObject().activeInHierarchy(); }
};

TEST_F(KitWeaponSetTest, StartsWithTheFirstWeaponAndShowsOnlyIt) {
    set.firstWeapon = 2;
    world.frames(1);
    EXPECT_EQ(set.currentWeapon, 2);
    EXPECT_EQ(set.current()->settings.name, "rifle");
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(3));
}

TEST_F(KitWeaponSetTest, AFirstWeaponThatIsNotCarriedGivesTheFirstCarriedOne) {
    set.firstWeapon = 4;
    world.frames(1);
    // The fallback is the pistol in slot 1, not the hands in slot 0.
    EXPECT_EQ(set.currentWeapon, 1);
    set.weapon(4)->haveWeapon = true;
    EXPECT_TRUE(set.selectWeapon(4));
    EXPECT_TRUE(shown(4));
    // A refused choice returns false and leaves the current weapon in place.
    EXPECT_FALSE(set.selectWeapon(3));
    EXPECT_EQ(set.currentWeapon, 4);
}

TEST_F(KitWeaponSetTest, NextWeaponStepsOncePerPressOverCarriedSlotsAndWrapsAround) {
    world.frames(1);
    rig.input.selectNextPress = true;
    world.frames(3);
    EXPECT_EQ(set.currentWeapon, 2);
    // The latch is down for one frame so that raising it again is a new press.
    rig.input.selectNextPress = false;
    world.frames(1);
    rig.input.selectNextPress = true;
    world.frames(1);
    // From slot 2 the step passes over 3 and 4, which are not carried, and wraps to 1, leaving out
    // the hands in slot 0.
    EXPECT_EQ(set.currentWeapon, 1);
}

TEST_F(KitWeaponSetTest, NumberLatchesSelectTheirSlot) {
    world.frames(1);
    rig.input.selectWeap2Press = true;
    world.frames(1);
    EXPECT_EQ(set.currentWeapon, 2);
    rig.input.selectWeap2Press = false;
    // Slot 3 is not carried, so its latch changes nothing.
    rig.input.selectWeap3Press = true;
    world.frames(1);
    EXPECT_EQ(set.currentWeapon, 2);
}

TEST_F(KitWeaponSetTest, TheCrosshairFollowsTheCurrentWeaponsFlag) {
    engine::GameObject& crosshair = world.createObject("crosshair");
    set.crosshair = crosshair.ref();
    world.frames(1);
    EXPECT_TRUE(crosshair.activeSelf());
    set.current()->showAimingCrosshair = false;
    world.frames(1);
    EXPECT_FALSE(crosshair.activeSelf());
    // The flag belongs to each weapon and was cleared only on the previous one, so the switch
    // brings the crosshair back.
    set.selectWeapon(2);
    world.frames(1);
    EXPECT_TRUE(crosshair.activeSelf());
}

TEST_F(KitWeaponSetTest, AReplacedPlayerOrInputRecordIsTheOneFoundFromThen) {
    world.frames(1);
    ASSERT_TRUE(set.ready());
    // Only the components go; the root stays and takes the new ones below. rig.input and
    // rig.player must not be used after this.
    world.destroy(rig.input);
    world.destroy(rig.player);
    world.frames(1);
    EXPECT_EQ(set.input(), nullptr);
    EXPECT_EQ(set.player(), nullptr);
    EXPECT_FALSE(set.ready());
    auto& input = rig.root.addComponent<KitInput>();
    auto& player = rig.root.addComponent<KitPlayer>();
    // No frame has run since the new components were added, so the set finds them when asked and
    // not in a frame update.
    EXPECT_EQ(set.input(), &input);
    EXPECT_EQ(set.player(), &player);
    EXPECT_TRUE(set.ready());
}

}  // namespace
}  // namespace outpost::game::kit
