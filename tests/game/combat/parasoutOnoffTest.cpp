/*
 * Calls paraOff() on a drop component and checks that the object behind its parasout reference
 * goes inactive while the one behind enemy becomes active; the enemy is switched off beforehand so
 * that its expectation can fail.
 */
#include <gtest/gtest.h>

#include "game/combat/parasoutOnoff.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat {
namespace {

TEST(parasoutOnoffTest, TheEndOfTheDropHidesTheParachuteAndShowsTheEnemy) {
    outpost::testing::TestWorld world;
    engine::GameObject& chute = world.createObject("parasout");
    engine::GameObject& enemy = world.createObject("enemy");
    enemy.setActive(false);
    auto& drop = world.createObject("drop").addComponent<parasoutOnoff>();
    drop.parasout = chute.ref();
    drop.enemy = enemy.ref();
    drop.paraOff();
    EXPECT_FALSE(chute.activeSelf());
    EXPECT_TRUE(enemy.activeSelf());
}

}  // namespace
}  // namespace outpost::game::combat
