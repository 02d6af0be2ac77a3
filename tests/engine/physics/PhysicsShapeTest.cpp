/*
 * Checks that collider settings, object scale and the object hierarchy give the shape that physics
 * really uses. Most tests measure this from outside, by dropping a ray from y = 5 and comparing
 * its length with the expected top of the shape. Changes made after the shape is in use are
 * followed by a step, which is when they take effect. The last suite changes the scale two levels
 * above a collider, both for a static one and for one that is part of a body.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::engine {
namespace {

using outpost::testing::expectNear;
using testing::dynamicBox;
using testing::staticBox;
using testing::steps;

// Returns -1 for a miss. A real distance is not below 0, so the tests write "nothing there" as a
// result less than 0.
float distanceDown(World& world, Vec3 from) {
    auto hit = world.physics().raycast(from, Vec3::down());
    return hit ? hit->distance : -1.0f;
}

// A sphere cannot be stretched along one axis, so the largest scale, 2, applies to the whole
// radius. The top is at 1 and the ray measures 5 - 1 = 4.
TEST(PhysicsShapeTest, SphereRadiusScalesWithTheLargestAxis) {
    World world;
    GameObject& ball = world.createObject("ball");
    ball.transform().setLocalScale({1, 2, 1});
    ball.addComponent<SphereCollider>().radius = 0.5f;
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 4.0f, 1e-3f);
}

TEST(PhysicsShapeTest, CapsuleLiesAlongItsDirection) {
    World world;
    GameObject& pill = world.createObject("pill");
    auto& capsule = pill.addComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3.0f;
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 3.5f, 1e-3f);
    // Turns the long axis from y to z. The height of 3 includes the round ends, so the straight
    // part reaches z = 1 and the caps end at 1.5.
    capsule.direction = 2;
    steps(world, 1);
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 4.5f, 1e-3f);
    EXPECT_NEAR(distanceDown(world, {0, 5, 0.9f}), 4.5f, 1e-3f);
    // This is 0.4 m into the round cap, where the surface is sqrt(0.5² - 0.4²) = 0.3 above the
    // axis.
    EXPECT_NEAR(distanceDown(world, {0, 5, 1.4f}), 5.0f - 0.3f, 1e-3f);
    EXPECT_LT(distanceDown(world, {0, 5, 1.6f}), 0.0f);
}

// The changes are made before the first query, and the ray must see them without a step.
TEST(PhysicsShapeTest, CentreOffsetsTheShapeInTheObjectsFrame) {
    World world;
    GameObject& box = staticBox(world, "box", {0, 0, 0});
    box.transform().setRotation(Quat::euler(0, 90, 0));
    box.transform().setLocalScale({2, 2, 2});
    box.getComponent<BoxCollider>()->center = {0, 0, 1};
    // Local +z turns to world +x, and the offset scales with the object.
    EXPECT_NEAR(distanceDown(world, {2, 5, 0}), 4.0f, 1e-3f);
    // A box left at the origin would cover x = -1 to 1 and be hit here; the shifted one covers 1
    // to 3.
    EXPECT_LT(distanceDown(world, {-0.5f, 5, 0}), 0.0f);
}

TEST(PhysicsShapeTest, ChangedSizeTakesEffectOnTheNextStep) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 0, 0});
    body.setUseGravity(false);
    steps(world, 1);
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 4.5f, 1e-3f);
    body.getComponent<BoxCollider>()->size = {1, 4, 1};
    steps(world, 1);
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 3.0f, 1e-3f);
    // The moment about y depends on the widths in x and z, 1 kg × (1² + 1²) / 12, so the new
    // height does not alter it.
    EXPECT_NEAR(body.inertiaTensor().y, 2.0f / 12.0f, 1e-4f);
}

TEST(PhysicsShapeTest, ChildColliderMovedByCodeMovesThePart) {
    World world;
    Rigidbody& body = world.createObject("body").addComponent<Rigidbody>();
    body.setUseGravity(false);
    GameObject& arm = world.createObject("arm", &body.gameObject());
    arm.addComponent<BoxCollider>();
    steps(world, 1);
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 4.5f, 1e-3f);
    // Only the child moves. The body's own transform stays where it is, while the part and the
    // centre of mass shift to x = 3.
    arm.transform().setLocalPosition({3, 0, 0});
    steps(world, 1);
    EXPECT_LT(distanceDown(world, {0, 5, 0}), 0.0f);
    EXPECT_NEAR(distanceDown(world, {3, 5, 0}), 4.5f, 1e-3f);
    expectNear(body.worldCenterOfMass(), {3, 0, 0}, 1e-5f);
}

TEST(PhysicsShapeTest, RigidbodyAddedLaterTakesTheStaticCollider) {
    World world;
    GameObject& crate = staticBox(world, "crate", {0, 5, 0});
    steps(world, 5);
    // Compared exactly, because a collider without a body must not be moved by the steps at all.
    EXPECT_EQ(crate.transform().position().y, 5.0f);
    // From here on the same collider belongs to the body: the crate falls, and a ray that hits it
    // reports the body.
    Rigidbody& body = crate.addComponent<Rigidbody>();
    steps(world, 5);
    EXPECT_LT(crate.transform().position().y, 5.0f);
    EXPECT_EQ(world.physics().raycast({0, 10, 0}, Vec3::down())->rigidbody(), &body);
}

TEST(PhysicsShapeTest, TriggerFlagChangesAtRunTime) {
    World world;
    GameObject& floor = staticBox(world, "floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& box = dynamicBox(world, "box", {0, 0.5f, 0});
    steps(world, 10);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // The box already rests on the floor, so the flag has to dissolve a contact in progress, not
    // just prevent new ones.
    floor.getComponent<BoxCollider>()->isTrigger = true;
    steps(world, 30);
    EXPECT_LT(box.transform().position().y, -0.5f);
}

TEST(PhysicsShapeTest, GravityCanBeChanged) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 0, 0});
    // Set after the body was made, so a value fixed at creation would fail. Ten steps give 2 × 10
    // × 0.02 = 0.4 m/s along z, and y stays at exactly 0 because the new vector replaces the old
    // one.
    world.physics().gravity = {0, 0, 2};
    steps(world, 10);
    EXPECT_NEAR(body.velocity().z, 0.4f, 1e-5f);
    EXPECT_EQ(body.velocity().y, 0.0f);
}

struct AncestorScaleCase {
    bool onBody;    // the box is a part of a body two levels up, else static
    bool reparent;  // the scale comes with a new parent rather than from the old one
};

class PhysicsAncestorScaleTest : public ::testing::TestWithParam<AncestorScaleCase> {};

// Steps with nothing changed first, so the box's shape has long been built when the scale
// two levels up changes.
TEST_P(PhysicsAncestorScaleTest, AScaleAboveRebuildsTheShape) {
    World world;
    GameObject& top = world.createObject("top");
    // Gravity is off so that the body stays put and the ray lengths show the scale alone.
    if (GetParam().onBody) top.addComponent<Rigidbody>().setUseGravity(false);
    GameObject& middle = world.createObject("middle", &top);
    world.createObject("box", &middle).addComponent<BoxCollider>();
    GameObject& scaled = world.createObject("scaled", &top);
    scaled.transform().setLocalScale({1, 3, 1});
    steps(world, 3);
    // The scaled object is still a sibling of middle here, so it has no effect on the box.
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 4.5f, 1e-3f);
    if (GetParam().reparent) {
        // Passing false keeps the local values, so the box takes on the new parent's scale.
        // Keeping the world pose instead would cancel it out.
        middle.transform().setParent(&scaled.transform(), false);
    } else {
        middle.transform().parent()->setLocalScale({1, 3, 1});
    }
    steps(world, 1);
    // Either way the half height grows from 0.5 to 1.5, and the ray measures 5 - 1.5 = 3.5.
    EXPECT_NEAR(distanceDown(world, {0, 5, 0}), 3.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsAncestorScaleTest,
                         ::testing::Values(AncestorScaleCase{false, false}, AncestorScaleCase{false, true},
                                           AncestorScaleCase{true, false}, AncestorScaleCase{true, true}),
                         [](const auto& info) {
                             // The std::string comes first because two plain character pointers
                             // cannot be added.
                             return std::string(info.param.onBody ? "Part" : "Static") +
                                    (info.param.reparent ? "NewParent" : "ParentScaled");
                         });

}  // namespace
}  // namespace outpost::engine
