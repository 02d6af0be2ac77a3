// The timed gift in the play scene: its button and countdown in the HUD, and the crate it
// drops by parachute over the map of the mode being played.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Button.hpp"
#include "game/arsenal/SpinGift.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "support/CaseNames.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

struct DropCase {
    const char* name;
    int level;
    const char* dropPoint;
};

class GiftDrop : public PlaySceneTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(GiftDrop, FallsAtTheModesPointAndLandsWithItsSmokeSignal) {
    start(GetParam().level);
    const engine::Vec3 point = object(GetParam().dropPoint).transform().position();
    ASSERT_TRUE(tap("airDropBtn"));
    frames(1);
    engine::GameObject& crate = object("paraSoutAirDrop");
    EXPECT_NEAR(crate.transform().position().x, point.x, 1e-3f);
    EXPECT_NEAR(crate.transform().position().z, point.z, 1e-3f);
    EXPECT_GT(crate.transform().position().y, point.y - 1.0f);
    EXPECT_FALSE(object("airDropBtn").getComponent<engine::Button>()->interactable);
    EXPECT_TRUE(shown("timerIntervalText"));
    EXPECT_EQ(text("timerIntervalText"), "23:59:59");
    EXPECT_FALSE(tap("airDropBtn"));

    // The enemies may not wear the player down meanwhile: the revive offer would freeze the game.
    auto& pickup = *crate.getComponent<game::kit::KitPickup>();
    for (int frame = 0; frame < 20 * 60 && !pickup.airdropGrounded; ++frame) {
        player().hitPoints = game::kit::KitPlayer::kMaxHitPoints;
        frames(1);
    }
    frames(1);
    EXPECT_TRUE(pickup.airdropGrounded);
    EXPECT_TRUE(crate.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(crate.transform().find("parasout")->gameObject().activeSelf());
    EXPECT_TRUE(crate.transform().find("smokeParticles")->gameObject().activeSelf());
    EXPECT_LT(crate.transform().position().y, 3.0f);

    // It stays as the kit's weapon pickup: the player who reaches it carries its weapon.
    game::kit::KitWeapon* weapon = mission().weaponSet->weapon(pickup.weaponSlot);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->haveWeapon);
    crate.transform().setPosition(player().transform().position());
    frames(2);
    EXPECT_TRUE(weapon->haveWeapon);
}

// Mode 1 drops at element 0, mode 2 at element 2 and mode 3 at element 1.
INSTANTIATE_TEST_SUITE_P(Modes, GiftDrop,
                         ::testing::Values(DropCase{"Mode1", 4, "ParasoutPositions[0]"},
                                           DropCase{"Mode2", 24, "ParasoutPositions[2]"},
                                           DropCase{"Mode3", 44, "ParasoutPositions[1]"}),
                         caseName);

TEST_F(PlaySceneTest, TheGiftComesWithTheButtonTheMissionShows) {
    start(4);
    EXPECT_TRUE(shown("airDropBtn"));
    EXPECT_FALSE(shown("timerIntervalText"));
    EXPECT_EQ(&game::arsenal::SpinGift::_instance()->GiftBtn->gameObject(), &object("airDropBtn"));
}

}  // namespace
}  // namespace outpost::testing
