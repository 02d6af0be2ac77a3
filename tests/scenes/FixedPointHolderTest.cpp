/*
 * Checks that a FixedPointHolder keeps a drone's controller on its chosen point, by running frames
 * and comparing the controller's fields with the holder's.
 */
#include <gtest/gtest.h>

#include "flight/droneMovementController.hpp"
#include "platform/scene/GameObject.hpp"
#include "scenes/DroneTemplate.hpp"
#include "scenes/FixedPointHolder.hpp"
#include "support/TestWorld.hpp"

namespace outpost::scenes {
namespace {

using platform::Vec3;

TEST(FixedPointHolder, HandsTheControllerItsPointEveryFrame) {
    testing::TestWorld world;
    platform::GameObject& drone = world.instantiate(droneTemplate({}), {0.0f, 5.0f, 0.0f});
    auto& holder = drone.addComponent<FixedPointHolder>();
    // Differs from the drone's starting place, so the match cannot come from the position it was
    // created at.
    holder.point = {3.0f, 4.0f, 5.0f};
    holder.lookingPoint = {-1000.0f, 4.0f, 5.0f};
    auto& c = *drone.getComponent<flight::droneMovementController>();
    // Tested after every frame for half a second, so a value that is handed over once and later
    // overwritten fails too.
    for (int frame = 0; frame < 30; ++frame) {
        world.runFrame(1.0f / 60.0f);
        ASSERT_EQ(c.routePosition, holder.point);
        ASSERT_EQ(c.target->transform().position(), holder.point);
        ASSERT_EQ(c.lookingAtPoint, holder.lookingPoint);
        ASSERT_TRUE(c.stayOnFixedPoint) << frame;
    }
}

}  // namespace
}  // namespace outpost::scenes
