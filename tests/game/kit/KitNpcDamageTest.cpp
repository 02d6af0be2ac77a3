/*
 * Checks what damage does to an NPC and in which order: a hit it survives alerts its AI, while a
 * fatal one stops the AI, reports to the mission, then plays the sound and makes the drop. The
 * fixture hits KitNpcDamage directly, without going through the body part, and counts deaths and
 * drops. The fall and the removal of the body come in later frames, so those tests advance the
 * world.
 */
#include <gtest/gtest.h>

#include "KitTestSupport.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makeNpc;
using kittest::TestMission;
using kittest::TestWorld;

class KitNpcDamageTest : public ::testing::Test {
protected:
    TestWorld world;
    TestMission& mission = world.createObject("mission").addComponent<TestMission>();
    // Has to stay above damage and ai, which are initialised from it in order of declaration.
    engine::GameObject& npc = makeNpc(world, {0.0f, 0.0f, 5.0f}, 60.0f);
    KitNpcDamage& damage = *npc.getComponent<KitNpcDamage>();
    KitNpcAi& ai = *npc.getComponent<KitNpcAi>();
    int drops = 0;

    void SetUp() override {
        damage.dieSound = engine::AudioClip{"die", 1.0f};
        damage.drop = [this](engine::World& w, engine::Vec3 p, engine::Quat,
                             engine::GameObject*) -> engine::GameObject& {
            ++drops;
            engine::GameObject& pickup = w.createObject("drop");
            pickup.transform().setPosition(p);
            return pickup;
        };
    }
    void hit(float amount) { damage.applyDamage(amount, {0, 0, 1}, {}, nullptr, true, false, nullptr, 0.0f); }
    [[nodiscard]] std::size_t soundsPlayed() const { return npc.getComponent<engine::AudioSource>()->plays().size(); }
};

TEST_F(KitNpcDamageTest, AHitThatLeavesHitPointsOnlyHurtsAndAlerts) {
    hit(59.0f);
    EXPECT_FLOAT_EQ(damage.hitPoints, 1.0f);
    EXPECT_FALSE(damage.dead());
    EXPECT_EQ(mission.deaths, 0);
    EXPECT_TRUE(ai.huntPlayer);
    EXPECT_TRUE(ai.enabled());
}

TEST_F(KitNpcDamageTest, DeathSwitchesTheAiOffThenTellsTheMissionBeforeSoundDropAndReturn) {
    bool aiWasOn = true;
    // Starting values that cannot pass the checks below, so the test also fails if onDeath is
    // never called.
    std::size_t soundsAtDeath = 99;
    int dropsAtDeath = 99;
    // Runs inside hit(), at the moment the mission is told, and so records what has happened up to
    // then.
    mission.onDeath = [&] {
        aiWasOn = ai.enabled();
        soundsAtDeath = soundsPlayed();
        dropsAtDeath = drops;
    };
    hit(75.0f);
    EXPECT_EQ(mission.deaths, 1);
    EXPECT_FALSE(aiWasOn);
    EXPECT_EQ(soundsAtDeath, 0u);
    EXPECT_EQ(dropsAtDeath, 0);
    // 60 - 75: the overshoot is kept, not clamped to zero.
    EXPECT_FLOAT_EQ(damage.hitPoints, -15.0f);
    EXPECT_EQ(soundsPlayed(), 1u);
    EXPECT_EQ(drops, 1);
    EXPECT_NEAR(world.find("drop")->transform().position().z, 5.0f, 1e-5f);
}

TEST_F(KitNpcDamageTest, ADeadNpcDiesOnceAndItsBodyGoesAfterCorpseSeconds) {
    // Reaching exactly zero is death. The second hit is ignored, or the hit points would read -60.
    hit(60.0f);
    hit(60.0f);
    EXPECT_EQ(mission.deaths, 1);
    EXPECT_FLOAT_EQ(damage.hitPoints, 0.0f);
    EXPECT_EQ(drops, 1);
    const engine::Ref<engine::GameObject> body = npc.ref();
    world.runFor(damage.corpseSeconds - 0.5f);
    EXPECT_TRUE(body);
    world.runFor(1.0f);
    EXPECT_FALSE(body);
}

TEST_F(KitNpcDamageTest, TheBodyFallsAwayFromTheShotOnceTheHitIsHandled) {
    hit(100.0f);
    // The pose is untouched until the next frame; then the body's up axis lies along the shot's
    // +z.
    EXPECT_EQ(npc.transform().rotation(), engine::Quat::identity());
    world.frames(1);
    EXPECT_NEAR((npc.transform().rotation() * engine::Vec3::up()).z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace outpost::game::kit
