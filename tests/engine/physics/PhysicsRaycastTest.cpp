/*
 * Casts rays into small scenes and checks what they hit, at which distance and under which
 * filters. Many of the tests share a lane of two boxes and vary one thing at a time: range, layer
 * mask, trigger flag, scale or position. Expected distances follow from box faces lying half a
 * size from the centre. A parameterized suite then aims long rays just inside and just outside the
 * edge of turned shapes, and the last test pins down the layer names that masks are built from.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.hpp"
#include "engine/core/Quat.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::engine {
namespace {

using outpost::testing::expectNear;
using testing::dynamicBox;
using testing::staticBox;
using testing::steps;

// Two unit boxes ahead along +z, at 5 and 10 m.
struct Lane {
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // three references below are all taken from this world.
    World world;
    GameObject& near = staticBox(world, "near", {0, 0, 5});
    GameObject& far = staticBox(world, "far", {0, 0, 10});
    Physics& physics = world.physics();
};

TEST(PhysicsRaycastTest, ReturnsTheNearestHit) {
    Lane lane;
    // The direction has length 2 on purpose. The distance must still come out in metres, 4.5 to
    // the near face at 5 - 0.5, so the length of the direction must not scale it.
    auto hit = lane.physics.raycast({0, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->gameObject(), &lane.near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    expectNear(hit->point, {0, 0, 4.5f}, 1e-3f);
    expectNear(hit->normal, {0, 0, -1}, 1e-3f);
    EXPECT_EQ(hit->rigidbody(), nullptr);
    // With no body on the object, transform() gives the collider's own transform; for a collider
    // on a body it gives the body's.
    EXPECT_EQ(&hit->transform(), &lane.near.transform());
}

// With the near box on the ignored layer, the default mask lets the ray through to the far box,
// whose face is at 9.5. Passing ~0 asks for every layer and finds the near box again. The layer is
// changed without a step in between.
TEST(PhysicsRaycastTest, SkipsIgnoreRaycastByDefault) {
    Lane lane;
    lane.near.layer = lane.physics.nameToLayer("Ignore Raycast");
    auto hit = lane.physics.raycast({0, 0, 0}, Vec3::forward());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->gameObject(), &lane.far);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    auto all = lane.physics.raycast({0, 0, 0}, Vec3::forward(), 100.0f, ~0);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(&all->collider->gameObject(), &lane.near);
}

TEST(PhysicsRaycastTest, HonoursTheMaximumDistance) {
    Lane lane;
    // The near face is 4.5 m away, so 4.4 falls just short and 4.6 just reaches it.
    EXPECT_FALSE(lane.physics.raycast({0, 0, 0}, Vec3::forward(), 4.4f).has_value());
    EXPECT_TRUE(lane.physics.raycast({0, 0, 0}, Vec3::forward(), 4.6f).has_value());
    EXPECT_FALSE(lane.physics.raycast({0, 0, 0}, Vec3::back()).has_value());
}

TEST(PhysicsRaycastTest, HonoursTheLayerMask) {
    Lane lane;
    const int targets = lane.physics.addLayer("Targets");
    EXPECT_EQ(targets, Physics::kFirstUserLayer);
    // Adding a name that exists returns its number and takes up no new layer.
    EXPECT_EQ(lane.physics.addLayer("Targets"), targets);
    EXPECT_EQ(lane.physics.layerToName(targets), "Targets");
    lane.far.layer = targets;
    // A mask has one bit for each layer, so the number is shifted into place. The near box is not
    // on that layer and does not block the ray.
    auto hit = lane.physics.raycast({0, 0, 0}, Vec3::forward(), 100.0f, 1 << targets);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->gameObject(), &lane.far);
}

// Cast backwards from z = 20, the ray meets the far box at 10.5 (distance 9.5) before the near one
// at 5.5 (distance 14.5). That is the reverse of the order they were created in, so creation order
// would fail here.
TEST(PhysicsRaycastTest, RaycastAllIsSortedByDistance) {
    Lane lane;
    auto hits = lane.physics.raycastAll({0, 0, 20}, Vec3::back());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->gameObject(), &lane.far);
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-3f);
    EXPECT_EQ(&hits[1].collider->gameObject(), &lane.near);
    EXPECT_TRUE(lane.physics.raycastAll({0, 0, 0}, Vec3::forward(), 3.0f).empty());
}

TEST(PhysicsRaycastTest, HitsTriggersUnlessSwitchedOff) {
    Lane lane;
    lane.near.getComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(&lane.physics.raycast({0, 0, 0}, Vec3::forward())->collider->gameObject(), &lane.near);
    // The flag belongs to the Physics object, so it affects later queries on this world without
    // any change to the collider.
    lane.physics.queriesHitTriggers = false;
    EXPECT_EQ(&lane.physics.raycast({0, 0, 0}, Vec3::forward())->collider->gameObject(), &lane.far);
}

TEST(PhysicsRaycastTest, SeesScaleAndCodeMovesAfterAStep) {
    Lane lane;
    lane.near.transform().setLocalScale({2, 2, 2});
    lane.near.transform().setPosition({0, 0, 6});
    // The step carries the new scale and position over to the physics side. The doubled box then
    // reaches 1 m from its centre, and its face is at 6 - 1 = 5.
    steps(lane.world, 1);
    EXPECT_NEAR(lane.physics.raycast({0, 0, 0}, Vec3::forward())->distance, 5.0f, 1e-3f);
}

// The rotor's capsule lies along x with its centre at x = 3 and spans 2.5 to 3.5. The ray at x =
// 3.25 comes down where its straight part ends, so the top there is still a full radius up, at
// 5.25. The drone's box ends at x = 1, out of the way.
TEST(PhysicsRaycastTest, ReportsTheChildColliderAndItsBody) {
    World world;
    Rigidbody& body = dynamicBox(world, "drone", {0, 5, 0}, {2, 0.2f, 2});
    body.setUseGravity(false);
    GameObject& rotor = world.createObject("rotor", &body.gameObject());
    rotor.transform().setLocalPosition({3, 0, 0});
    auto& capsule = rotor.addComponent<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 1.0f;
    capsule.direction = 0;
    auto hit = world.physics().raycast({3.25f, 10, 0}, Vec3::down());
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &capsule);
    EXPECT_EQ(hit->rigidbody(), &body);
    // The hit names the child's collider but the body's transform, so a caller that wants the
    // rotor itself has to go through collider.
    EXPECT_EQ(&hit->transform(), &body.transform());
    EXPECT_NEAR(hit->point.y, 5.25f, 1e-3f);
    auto bodyHit = world.physics().raycast({0, 10, 0}, Vec3::down());
    ASSERT_TRUE(bodyHit.has_value());
    EXPECT_EQ(bodyHit->collider, body.getComponent<BoxCollider>());
    // The box is 0.2 m high and centred at y = 5, so its top is at 5.1.
    EXPECT_NEAR(bodyHit->distance, 4.9f, 1e-3f);
}

// Long rays that pass a turned shape far from the origin just inside or just clear of its
// edge: a graze is still found and a near miss still misses, however the cast is spared.
using ShapeKind = Collider::ShapeKind;

// One ray against one shape; name becomes the last part of the test's name.
struct EdgeCase {
    const char* name;
    ShapeKind kind;
    float offset;  // beyond the edge; below 0 inside it
    bool hits;
};

class PhysicsRaycastEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PhysicsRaycastEdgeTest, GrazesHitAndNearMissesMiss) {
    const EdgeCase& c = GetParam();
    World world;
    GameObject& object = world.createObject("shape");
    object.transform().setPosition({30, 2, 40});
    // A turn about the vertical axis leaves the top of the shape at the same height, so edge can
    // be worked out as if it were not turned.
    object.transform().setRotation(Quat::euler(0, 35, 0));
    float edge = 0.5f;
    if (c.kind == ShapeKind::Sphere) {
        object.addComponent<SphereCollider>().radius = 0.5f;
    } else if (c.kind == ShapeKind::Capsule) {
        object.addComponent<CapsuleCollider>().height = 3.0f;
        edge = 1.5f;
    } else {
        object.addComponent<BoxCollider>().size = {1, 3, 1};
        edge = 1.5f;
    }
    // The ray starts 150 m to the side and is 200 m long, so it passes 50 m beyond the centre. For
    // the grazed box it runs at y = 2 + 1.5 - 0.01 = 3.49, just under the top at 3.5; the near
    // miss runs at 3.51.
    const Vec3 origin = object.transform().position() + Vec3{-150, edge + c.offset, 0};
    const auto hit = world.physics().raycast(origin, Vec3::right(), 200);
    EXPECT_EQ(hit.has_value(), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsRaycastEdgeTest,
                         ::testing::Values(EdgeCase{"SphereGrazed", ShapeKind::Sphere, -0.01f, true},
                                           EdgeCase{"SphereNearMiss", ShapeKind::Sphere, 0.01f, false},
                                           EdgeCase{"CapsuleGrazed", ShapeKind::Capsule, -0.01f, true},
                                           EdgeCase{"CapsuleNearMiss", ShapeKind::Capsule, 0.01f, false},
                                           EdgeCase{"BoxGrazed", ShapeKind::Box, -0.01f, true},
                                           EdgeCase{"BoxNearMiss", ShapeKind::Box, 0.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRaycastTest, BuiltInLayers) {
    World world;
    Physics& physics = world.physics();
    EXPECT_EQ(physics.nameToLayer("Default"), Physics::kDefaultLayer);
    EXPECT_EQ(physics.nameToLayer("TransparentFX"), 1);
    EXPECT_EQ(physics.nameToLayer("Ignore Raycast"), Physics::kIgnoreRaycastLayer);
    EXPECT_EQ(physics.nameToLayer("Water"), 4);
    EXPECT_EQ(physics.nameToLayer("UI"), 5);
    // An unknown name gives -1 rather than a layer number. It is not a valid shift, so a caller
    // has to check for it before building a mask.
    EXPECT_EQ(physics.nameToLayer("Nothing"), -1);
    EXPECT_EQ(physics.nameToLayer(""), -1);
    EXPECT_EQ(physics.layerToName(3), "");
    EXPECT_EQ(physics.layerToName(40), "");
}

}  // namespace
}  // namespace outpost::engine
