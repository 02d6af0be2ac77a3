#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::engine {
namespace {

using outpost::testing::expectNear;
using testing::TestWorld;

// A three-level chain whose world poses have been read once, so every later read would
// come from what was kept unless the move reached it.
struct Chain {
    explicit Chain(TestWorld& world)
        : top(world.createObject("top").transform()),
          middle(world.createObject("middle").transform()),
          bottom(world.createObject("bottom").transform()) {
        middle.setParent(&top, false);
        bottom.setParent(&middle, false);
        middle.setLocalPosition({0.0f, 0.0f, 1.0f});
        bottom.setLocalPosition({0.0f, 0.0f, 1.0f});
        static_cast<void>(bottom.position());
        static_cast<void>(bottom.rotation());
    }
    Transform& top;
    Transform& middle;
    Transform& bottom;
};

TEST(TransformTest, AWorldPoseFollowsEveryMoveAboveIt) {
    TestWorld world;
    Chain chain(world);
    expectNear(chain.bottom.position(), {0.0f, 0.0f, 2.0f});

    chain.top.setPosition({5.0f, 0.0f, 0.0f});
    expectNear(chain.bottom.position(), {5.0f, 0.0f, 2.0f});

    chain.top.setRotation(Quat::angleAxis(90.0f, Vec3::up()));
    expectNear(chain.bottom.position(), {7.0f, 0.0f, 0.0f});
    expectNear(chain.bottom.forward(), Vec3::right());

    chain.middle.setLocalRotation(Quat::angleAxis(90.0f, Vec3::up()));
    expectNear(chain.bottom.forward(), Vec3::back());
    expectNear(chain.bottom.position(), {6.0f, 0.0f, -1.0f});

    chain.top.setLocalScale({2.0f, 2.0f, 2.0f});
    expectNear(chain.bottom.position(), {7.0f, 0.0f, -2.0f});
}

TEST(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    TestWorld world;
    Chain chain(world);
    Transform& other = world.createObject("other").transform();
    other.setPosition({0.0f, 10.0f, 0.0f});

    chain.middle.setParent(&other, true);
    expectNear(chain.middle.localPosition(), {0.0f, -10.0f, 1.0f});
    expectNear(chain.bottom.position(), {0.0f, 0.0f, 2.0f});

    chain.middle.setLocalPosition({0.0f, 0.0f, 1.0f});
    expectNear(chain.bottom.position(), {0.0f, 10.0f, 2.0f});

    chain.middle.setParent(nullptr, false);
    expectNear(chain.bottom.position(), {0.0f, 0.0f, 2.0f});
    chain.middle.setParent(&other, false);
    expectNear(chain.bottom.position(), {0.0f, 10.0f, 2.0f});
}

TEST(TransformTest, VersionRisesWithEveryMoveAboveIt) {
    TestWorld world;
    Chain chain(world);
    const auto before = chain.bottom.version();
    chain.top.setPosition({1.0f, 0.0f, 0.0f});
    const auto afterTop = chain.bottom.version();
    chain.bottom.setLocalRotation(Quat::angleAxis(10.0f, Vec3::up()));
    EXPECT_GT(afterTop, before);
    EXPECT_GT(chain.bottom.version(), afterTop);
}

// Under a parent that has moved less than the old one, the summed version must still rise,
// or physics would take the new scale above for the old one.
TEST(TransformTest, VersionRisesWhenMovedUnderALessMovedParent) {
    TestWorld world;
    Chain chain(world);
    for (int i = 0; i < 5; ++i)
        chain.top.setLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
    Transform& still = world.createObject("still").transform();
    for (const bool stays : {false, true}) {
        const auto before = chain.bottom.version();
        chain.middle.setParent(stays ? &chain.top : &still, stays);
        EXPECT_GT(chain.bottom.version(), before);
        EXPECT_GT(chain.middle.version(), chain.middle.parent()->version());
    }
}

// A look rotation worked out when read reads back, through every way of reading it, as the
// rotation set at once would; the version rises as much; a later rotation replaces it.
TEST(TransformTest, ALookRotationReadsAsOneSetAtOnce) {
    TestWorld world;
    Chain eager(world);
    Chain lazy(world);
    const Vec3 at{3.0f, 1.0f, -2.0f};
    const Vec3 heading = Vec3{0.3f, -0.2f, 0.9f}.normalized();
    const auto before = lazy.top.version();
    eager.top.setPositionAndRotation(at, Quat::lookRotation(heading, Vec3::up()));
    lazy.top.setPositionAndLookRotation(at, heading);
    EXPECT_EQ(lazy.top.version() - before, eager.top.version() - before);
    EXPECT_EQ(lazy.bottom.position(), eager.bottom.position());
    EXPECT_EQ(lazy.top.localRotation(), eager.top.localRotation());
    EXPECT_EQ(lazy.top.inverseTransformPoint(at + heading), eager.top.inverseTransformPoint(at + heading));
    lazy.middle.setPositionAndLookRotation(at, heading);
    eager.middle.setPositionAndRotation(at, Quat::lookRotation(heading, Vec3::up()));
    EXPECT_EQ(lazy.middle.rotation(), eager.middle.rotation());

    lazy.top.setPositionAndLookRotation(at, Vec3::right());
    lazy.top.setRotation(Quat::identity());
    EXPECT_EQ(lazy.top.forward(), Vec3::forward());
}

}  // namespace
}  // namespace outpost::engine
