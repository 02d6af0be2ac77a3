/*
 * Checks that a player root surviving a scene change stays the single instance when the next scene
 * brings its own.
 */
#include <gtest/gtest.h>

#include "game/combat/FPSParent.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat {
namespace {

TEST(FPSParentTest, ASecondPlayerRootArrivingWithANewSceneRemovesItselfAndTheFirstStays) {
    outpost::testing::TestWorld world;
    // Both scenes use the same builder, so the second load creates a rival root while the first is
    // still alive.
    const auto withRoot = [](engine::World& w) { w.createObject("FPSPlayer").addComponent<FPSParent>(); };
    world.scenes().registerScene(0, "first", withRoot);
    world.scenes().registerScene(1, "second", withRoot);
    world.scenes().loadScene(0);
    world.frames(1);
    FPSParent* first = FPSParent::_Instance().get();
    ASSERT_NE(first, nullptr);
    world.scenes().loadScene(1);
    world.frames(2);
    EXPECT_EQ(FPSParent::_Instance().get(), first);
    EXPECT_EQ(world.findObjectsOfType<FPSParent>().size(), 1u);
}

}  // namespace
}  // namespace outpost::game::combat
