/*
 * Checks that paraOff() hides one object and shows the other at once, with no frame run.
 */
#include <gtest/gtest.h>

#include "combat/parasoutOnoff.hpp"
#include "support/TestWorld.hpp"

namespace outpost::combat {
namespace {

TEST(parasoutOnoffTest, TheEndOfTheDropHidesTheParachuteAndShowsTheEnemy) {
    outpost::testing::TestWorld world;
    platform::GameObject& chute = world.createObject("parasout");
    platform::GameObject& enemy = world.createObject("enemy");
    // Hidden beforehand, so that the active state checked at the end can only come from paraOff().
    enemy.setActive(false);
    auto& drop = world.createObject("drop").addComponent<parasoutOnoff>();
    drop.parasout = chute.ref();
    drop.enemy = enemy.ref();
    drop.paraOff();
    EXPECT_FALSE(chute.activeSelf());
    EXPECT_TRUE(enemy.activeSelf());
}

}  // namespace
}  // namespace outpost::combat
