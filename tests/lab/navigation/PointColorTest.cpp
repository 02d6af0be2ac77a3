/*
 * Checks that a PointColor starts with a radius of 1 and draws with its own red, green and blue.
 */
#include <gtest/gtest.h>

#include "lab/navigation/PointColor.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

TEST(PointColorTest, ItsSphereIsDrawnInItsColourFullyOpaque) {
    outpost::testing::TestWorld world;
    auto& point = world.createObject("marker").addComponent<PointColor>();
    EXPECT_FLOAT_EQ(point.radius, 1.0f);
    // The low alpha shows that the drawn one is replaced by 1.
    point.color = {0.2f, 0.4f, 0.6f, 0.1f};
    EXPECT_EQ(point.drawnColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

}  // namespace
}  // namespace outpost::lab::navigation
