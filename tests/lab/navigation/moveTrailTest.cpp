#include <gtest/gtest.h>

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/moveTrail.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::GameObject;
using engine::Vec3;

TEST(moveTrailTest, StepsAUnitAFrameTowardsTheTrailWhateverTheFrameLengthAndStopsOnIt) {
    outpost::testing::TestWorld world;
    GameObject& trail = world.createObject("trail");
    trail.tag = moveTrail::kTrailTag;
    trail.transform().setPosition({2.5f, 0.0f, 0.0f});
    GameObject& mover = world.createObject("mover");
    mover.addComponent<moveTrail>();
    world.frames(1, 0.01f);
    EXPECT_EQ(mover.transform().position(), (Vec3{1.0f, 0.0f, 0.0f}));
    world.frames(1, 0.3f);
    EXPECT_EQ(mover.transform().position(), (Vec3{2.0f, 0.0f, 0.0f}));
    world.frames(2);
    EXPECT_EQ(mover.transform().position(), (Vec3{2.5f, 0.0f, 0.0f}));
}

TEST(moveTrailTest, WithoutATrailItStaysAndSaysSoOnce) {
    outpost::testing::TestWorld world;
    GameObject& mover = world.createObject("mover");
    mover.transform().setPosition({1.0f, 2.0f, 3.0f});
    mover.addComponent<moveTrail>();
    world.frames(3);
    EXPECT_EQ(mover.transform().position(), (Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(world.log().count("moveTrail on \"mover\" has no trail; it does nothing without it"), 1u);
}

}  // namespace
}  // namespace outpost::lab::navigation
