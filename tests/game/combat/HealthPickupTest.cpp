/*
 * Drives health packs against a real player in a running level: aim visibility by distance,
 * healing, the pickup effect and the pack's lifetime. The fixture places a pack in front of the
 * player, and touch() moves it onto the body so that the physics step triggers the pickup. A pack
 * may destroy itself, so tests watch it through a Ref taken beforehand. One last test runs without
 * a level, to cover a scene that has no player.
 */
#include <gtest/gtest.h>

#include "PlayLevel.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "game/combat/HealthPickup.hpp"
#include "game/kit/KitAudio.hpp"
#include "support/CaseNames.hpp"

namespace outpost::game::combat::testing {
namespace {

using engine::GameObject;
using engine::Vec3;
using outpost::testing::caseNumber;

// A health pack in level 1, some units in front of the player.
class HealthPickupTest : public PlayLevel {
protected:
    void SetUp() override { play(1); }

    // The distance is measured along z from the player's position. Tests pass one large enough to
    // keep the 0.3 trigger off the body until touch() is called.
    HealthPickup& pack(float distance) {
        GameObject& object = world.createObject("healthPack");
        object.transform().setPosition(player().transform().position() + Vec3{0.0f, 0.0f, distance});
        auto& trigger = object.addComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.3f;
        auto& pickup = object.addComponent<HealthPickup>();
        pickup.pickupSound = engine::AudioClip{"pickup", 1.0f};
        return pickup;
    }
    // Moves the pack onto the player's body, for the physics step to report the contact.
    void touch(HealthPickup& pickup) {
        pickup.transform().setPosition(player().transform().position() + Vec3{0.0f, 1.0f, 0.0f});
        world.runFor(0.05, kFrame);
    }
    [[nodiscard]] bool effectShown() const { return engine::isShown(mission().healthParticle); }
    [[nodiscard]] static bool exists(const engine::Ref<HealthPickup>& pickup) { return static_cast<bool>(pickup); }
};

struct Sight {
    float distance;
    int layer;
};

class HealthPickupSight : public HealthPickupTest, public ::testing::WithParamInterface<Sight> {};

// The layer decides whether aim rays can hit the pack. The limit itself is outside: 2.9 units
// gives the default layer, 3.0 already the ignored one.
TEST_P(HealthPickupSight, AimRaysSeeAPackOnlyWithinThreeUnits) {
    HealthPickup& pickup = pack(GetParam().distance);
    world.runFor(0.1, kFrame);
    EXPECT_EQ(pickup.gameObject().layer, GetParam().layer);
}

INSTANTIATE_TEST_SUITE_P(Distances, HealthPickupSight,
                         ::testing::Values(Sight{2.9f, engine::Physics::kDefaultLayer},
                                           Sight{3.0f, engine::Physics::kIgnoreRaycastLayer},
                                           Sight{8.0f, engine::Physics::kIgnoreRaycastLayer}),
                         [](const auto& info) { return "At" + caseNumber(info.param.distance); });

struct Heal {
    float before;
    float after;
};

class HealthPickupHeal : public HealthPickupTest, public ::testing::WithParamInterface<Heal> {};

// A pack gives 25 points with a ceiling of 300, so 200 becomes 225, while 290 would reach 315 and
// is cut to 300.
TEST_P(HealthPickupHeal, ThePlayersBodyTakesThePackAndIsHealedUpTo300) {
    HealthPickup& pickup = pack(6.0f);
    // The pickup destroys the pack, after which the plain reference must not be used; the Ref
    // turns empty instead.
    const auto kept = engine::makeRef(pickup);
    world.runFrame(kFrame);
    player().hitPoints = GetParam().before;
    touch(pickup);
    EXPECT_FLOAT_EQ(player().hitPoints, GetParam().after);
    EXPECT_FALSE(exists(kept));
    EXPECT_TRUE(effectShown());
    EXPECT_NE(world.findObjectOfType<kit::KitAudio>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(HitPoints, HealthPickupHeal, ::testing::Values(Heal{200.0f, 225.0f}, Heal{290.0f, 300.0f}),
                         [](const auto& info) { return "From" + caseNumber(info.param.before); });

// Touching takes 0.05 s, so the checks fall at about 1.35 s and 1.65 s, on either side of the
// limit. The pack is gone by then, so hiding the effect cannot depend on it.
TEST_F(HealthPickupTest, TheEffectIsHiddenOneAndAHalfSecondsAfterThePickupThoughThePackIsGone) {
    HealthPickup& pickup = pack(6.0f);
    world.runFrame(kFrame);
    touch(pickup);
    ASSERT_TRUE(effectShown());
    world.runFor(1.3, kFrame);
    EXPECT_TRUE(effectShown());
    world.runFor(0.3, kFrame);
    EXPECT_FALSE(effectShown());
}

// Twenty units keep the player out of reach, so time alone removes the pack, between the checks at
// 9.9 s and 10.1 s.
TEST_F(HealthPickupTest, AnUntakenPackVanishesTenSecondsAfterItsFirstFrame) {
    const auto kept = engine::makeRef(pack(20.0f));
    world.runFor(9.9, kFrame);
    EXPECT_TRUE(exists(kept));
    world.runFor(0.2, kFrame);
    EXPECT_FALSE(exists(kept));
}

TEST_F(HealthPickupTest, AColliderNotTaggedPlayerLeavesThePackLying) {
    HealthPickup& pickup = pack(6.0f);
    const auto kept = engine::makeRef(pickup);
    GameObject& crate = world.createObject("crate");
    crate.transform().setPosition(pickup.transform().position());
    // The crate overlaps the pack fully but carries no player tag, which is the one thing that may
    // keep the pack from being taken.
    crate.addComponent<engine::SphereCollider>().radius = 0.5f;
    world.runFor(0.1, kFrame);
    EXPECT_TRUE(exists(kept));
    EXPECT_FALSE(effectShown());
}

TEST_F(HealthPickupTest, APackNotUsedUpHealsOnEveryContact) {
    HealthPickup& pickup = pack(6.0f);
    pickup.removeOnUse = false;
    world.runFrame(kFrame);
    player().hitPoints = 100.0f;
    for (int i = 0; i < 2; ++i) {
        touch(pickup);
        // The pack has to leave the body between rounds so that the next touch is a new contact.
        // Two contacts take 100 to 125 and then to 150.
        pickup.transform().setPosition(player().transform().position() + Vec3{0.0f, 0.0f, 6.0f});
        world.runFor(0.05, kFrame);
    }
    EXPECT_FLOAT_EQ(player().hitPoints, 150.0f);
}

TEST(HealthPickupAlone, WithNoPlayerInTheSceneAPackDoesNothing) {
    outpost::testing::TestWorld world;
    GameObject& object = world.createObject("healthPack");
    auto& pickup = object.addComponent<HealthPickup>();
    GameObject& stranger = world.createObject("stranger");
    stranger.tag = "Player";
    world.frames(2);
    // The stranger has the right tag but is no player component, and the pickup is called
    // directly, so the pack itself must cope with finding no player to heal.
    pickup.PickUpItem(stranger);
    world.frames(1);
    EXPECT_NE(world.find("healthPack"), nullptr);
}

}  // namespace
}  // namespace outpost::game::combat::testing
