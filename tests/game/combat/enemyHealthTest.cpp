/*
 * Checks the health bar above an NPC in a real level: it moves gradually to the share of hit
 * points left and goes away with its NPC.
 */
#include <gtest/gtest.h>

#include "PlayLevel.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/enemyHealth.hpp"

namespace outpost::game::combat::testing {
namespace {

class enemyHealthTest : public PlayLevel {
protected:
    void SetUp() override { play(8); }
};

TEST_F(enemyHealthTest, TheBarEasesTowardsTheShareOfHitPointsLeft) {
    kit::KitNpcDamage& npc = *aliveNpcs(1)[0];
    world.runFrame(kFrame);
    auto& bar = *npc.gameObject().getComponentInChildren<enemyHealth>();
    EXPECT_FLOAT_EQ(bar.totalHealth, 150.0f);
    shoot(part(npc, false), 75.0f, 30.0f);
    world.runFrame(0.1f);
    // 75 of 150 hit points leave a share of 0.5. The fill falls by 2 a second, so 0.1 s gives 0.8;
    // another 0.2 s would give 0.4, but it stops at 0.5.
    EXPECT_NEAR(bar.health->fillAmount(), 1.0f - 2.0f * 0.1f, 1e-5f);
    world.runFrame(0.2f);
    EXPECT_NEAR(bar.health->fillAmount(), 0.5f, 1e-5f);
}

TEST_F(enemyHealthTest, ABarWhoseNpcDiesIsRemovedOnThatFrame) {
    kit::KitNpcDamage& npc = *aliveNpcs(1)[0];
    world.runFrame(kFrame);
    auto& bar = *npc.gameObject().getComponentInChildren<enemyHealth>();
    // Taken before the kill, because bar must not be used once its object is destroyed; the Ref
    // turns empty instead.
    const engine::Ref<engine::GameObject> fill = bar.health->gameObject().ref();
    shoot(part(npc, false), 1000.0f, 30.0f);
    world.runFrame(kFrame);
    EXPECT_FALSE(fill);
}

}  // namespace
}  // namespace outpost::game::combat::testing
