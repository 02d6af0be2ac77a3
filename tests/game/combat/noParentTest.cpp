/*
 * Checks that an object with noParent leaves its parent on the first frame and keeps its world
 * position.
 */
#include <gtest/gtest.h>

#include "game/combat/noParent.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat {
namespace {

TEST(noParentTest, OnItsFirstFrameTheObjectBecomesARootWhereItStands) {
    outpost::testing::TestWorld world;
    engine::GameObject& holder = world.createObject("holder");
    holder.transform().setPosition({1.0f, 2.0f, 3.0f});
    engine::GameObject& object = world.createObject("detached", &holder);
    // The world position is (1,2,3) + (1,0,0) = (2,2,3); detaching with the local position kept
    // would leave it at (1,0,0).
    object.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    object.addComponent<noParent>();
    world.frames(1);
    EXPECT_EQ(object.transform().parent(), nullptr);
    EXPECT_EQ(object.transform().position(), (engine::Vec3{2.0f, 2.0f, 3.0f}));
    EXPECT_NE(world.find("detached"), nullptr);
}

}  // namespace
}  // namespace outpost::game::combat
