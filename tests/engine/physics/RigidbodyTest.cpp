/*
 * Checks how bodies move under gravity, forces, torques, drag and direct changes to their
 * transform, and how mass and colliders set their inertia. Most tests switch gravity off, apply
 * one influence, run a known number of 0.02 s steps and compare with a value worked out by hand.
 * The expected values follow the discrete steps rather than the continuous laws, so they depend on
 * the step length and on the order of integration. Further tests cover kinematic bodies, which
 * follow their transform, bodies that leave the simulation and come back, and repeatable results.
 */
#include "engine/physics/Rigidbody.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.hpp"
#include "support/VectorExpect.hpp"

namespace outpost::engine {
namespace {

using outpost::testing::expectNear;
using testing::dynamicBox;
using testing::kStep;
using testing::staticBox;
using testing::steps;

// Has to equal the world's default gravity, which the free-fall test does not set itself.
constexpr float kG = 9.81f;

TEST(RigidbodyTest, FreeFallMatchesTheClosedForm) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 100, 0});
    body.setAngularDrag(0.0f);
    const int n = 50;
    steps(world, n);
    const float t = n * kStep;
    // Semi-implicit Euler moves by the new velocity each step, so it runs ahead of ½gt² by
    // exactly g·t·dt/2 (0.098 m here); within float rounding of that, and of the discrete sum.
    const float closedForm = 100.0f - 0.5f * kG * t * t;
    const float lead = 0.5f * kG * t * kStep;
    // After step k the speed is g·k·dt, so the fall is g·dt² times the sum of 1 to n. For 50 steps
    // that is 9.81 × 0.0004 × 1275 = 5.003 m, against 4.905 m in the closed form.
    const float discrete = 100.0f - kG * kStep * kStep * n * (n + 1) / 2.0f;
    EXPECT_NEAR(body.transform().position().y, discrete, 1e-3f);
    EXPECT_NEAR(body.transform().position().y, closedForm - lead, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -kG * t, 1e-3f);
    EXPECT_NEAR(body.transform().position().x, 0.0f, 1e-6f);
}

TEST(RigidbodyTest, NoGravityNoMotion) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {1, 2, 3});
    body.setUseGravity(false);
    steps(world, 20);
    // Exact equality: a body at rest must not pick up even rounding errors from passing through
    // the simulation.
    EXPECT_EQ(body.transform().position(), (Vec3{1, 2, 3}));
}

TEST(RigidbodyTest, ForceAtAnOffsetTurnsTheBody) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 0, 0});
    body.setUseGravity(false);
    body.setAngularDrag(0.0f);
    // torque = r × F = (1, 0, 0) × (0, 10, 0) = (0, 0, 10): a positive turn about +z, which
    // lifts the +x side.
    body.addForceAtPosition({0, 10, 0}, {1, 0, 0});
    steps(world, 1);
    const float inertia = 1.0f / 6.0f;  // unit cube of 1 kg
    // The torque of 10 acts for one step: 10 / (1/6) × 0.02 = 1.2 rad/s. The same push also moves
    // the body, at 10 × 0.02 = 0.2 m/s, as if it had gone through the centre.
    expectNear(body.angularVelocity(), {0, 0, 10.0f / inertia * kStep}, 1e-4f);
    expectNear(body.velocity(), {0, 10.0f * kStep, 0}, 1e-5f);
    steps(world, 10);
    // Eleven steps at 1.2 rad/s turn the body by about 0.26 rad, which lifts its right axis to
    // about 0.26.
    EXPECT_GT(body.transform().right().y, 0.1f);
    // The force lasted one step only.
    expectNear(body.velocity(), {0, 10.0f * kStep, 0}, 1e-5f);
}

TEST(RigidbodyTest, ForceThroughTheCentreDoesNotTurn) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 0, 0});
    body.setUseGravity(false);
    // The point is the centre of mass, so the lever arm is zero and no torque arises.
    body.addForceAtPosition({0, 10, 0}, {0, 0, 0});
    steps(world, 5);
    EXPECT_EQ(body.angularVelocity(), Vec3::zero());
}

TEST(RigidbodyTest, DragLaw) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 0, 0});
    body.setUseGravity(false);
    body.setDrag(2.0f);
    body.setAngularDrag(0.5f);
    body.setVelocity({5, 0, -3});
    body.setAngularVelocity({0, 1, 0});
    const int n = 25;
    steps(world, n);
    // Each step divides the velocity by 1 + drag × dt instead of multiplying it by 1 - drag × dt.
    // Here 1.04 to the power of 25 is about 2.67, so 5 m/s falls to about 1.88. With a division,
    // even a very large drag cannot reverse the motion.
    const double factor = std::pow(1.0 + 2.0 * kStep, n);
    const double angularFactor = std::pow(1.0 + 0.5 * kStep, n);
    EXPECT_NEAR(body.velocity().x, 5.0 / factor, 1e-5);
    EXPECT_NEAR(body.velocity().z, -3.0 / factor, 1e-5);
    EXPECT_NEAR(body.angularVelocity().y, 1.0 / angularFactor, 1e-5);
}

TEST(RigidbodyTest, ForceModes) {
    World world;
    Rigidbody& force = dynamicBox(world, "force", {0, 0, 0});
    Rigidbody& acceleration = dynamicBox(world, "acceleration", {5, 0, 0});
    Rigidbody& impulse = dynamicBox(world, "impulse", {10, 0, 0});
    Rigidbody& change = dynamicBox(world, "change", {15, 0, 0});
    // A mass other than 1 is needed to tell the modes apart: with 1 kg, Force would equal
    // Acceleration and Impulse would equal VelocityChange.
    for (Rigidbody* b : {&force, &acceleration, &impulse, &change}) {
        b->setUseGravity(false);
        b->setMass(2.0f);
    }
    force.addForce({4, 0, 0}, ForceMode::Force);
    acceleration.addForce({4, 0, 0}, ForceMode::Acceleration);
    impulse.addForce({4, 0, 0}, ForceMode::Impulse);
    change.addForce({4, 0, 0}, ForceMode::VelocityChange);
    // Two steps, so that a force kept after the first one would show up as double the speed. The
    // expected speeds are 0.04, 0.08, 2 and 4 m/s: the first two modes are scaled by the step,
    // Force and Impulse are divided by the mass.
    steps(world, 2);
    EXPECT_NEAR(force.velocity().x, 4.0f / 2.0f * kStep, 1e-6f);
    EXPECT_NEAR(acceleration.velocity().x, 4.0f * kStep, 1e-6f);
    EXPECT_NEAR(impulse.velocity().x, 4.0f / 2.0f, 1e-6f);
    EXPECT_NEAR(change.velocity().x, 4.0f, 1e-6f);
}

TEST(RigidbodyTest, TorqueModesUseTheInertia) {
    World world;
    Rigidbody& torque = dynamicBox(world, "torque", {0, 0, 0});
    Rigidbody& change = dynamicBox(world, "change", {5, 0, 0});
    for (Rigidbody* b : {&torque, &change}) {
        b->setUseGravity(false);
        b->setAngularDrag(0.0f);
    }
    torque.addRelativeTorque({0, 1, 0}, ForceMode::Impulse);
    change.addTorque({0, 3, 0}, ForceMode::VelocityChange);
    steps(world, 1);
    // The impulse is divided by the inertia, 1 / (1/6) = 6 rad/s, while the velocity change of 3
    // is taken as it is. The body is not turned, so its own y axis is also the world's.
    expectNear(torque.angularVelocity(), {0, 6.0f, 0}, 1e-4f);
    expectNear(change.angularVelocity(), {0, 3.0f, 0}, 1e-4f);
}

TEST(RigidbodyTest, KinematicBodyIgnoresForcesAndFollowsItsTransform) {
    World world;
    Rigidbody& body = dynamicBox(world, "platform", {0, 0, 0});
    body.setKinematic(true);
    // Neither push may move the body now, and neither may be kept for later.
    body.addForce({100, 100, 0});
    body.addForce({0, 50, 0}, ForceMode::VelocityChange);
    steps(world, 10);
    EXPECT_EQ(body.transform().position(), Vec3::zero());
    body.transform().setPosition({0, 0, 1});
    body.transform().setRotation(Quat::euler(0, 30, 0));
    steps(world, 1);
    // The pose must come back exactly as it was set: for a kinematic body the transform leads and
    // the simulation follows.
    EXPECT_EQ(body.transform().position(), (Vec3{0, 0, 1}));
    EXPECT_EQ(body.transform().rotation(), Quat::euler(0, 30, 0));
    // Bullet sees the move as the body's velocity over the step.
    EXPECT_NEAR(body.velocity().z, 1.0f / kStep, 1e-2f);
}

// Bullet's velocities for a kinematic body at rest are not derived again each step; they must
// still follow every move, to a pose it rested at before as well.
TEST(RigidbodyTest, KinematicBodyAtRestReadsStillAndEveryMoveShows) {
    World world;
    Rigidbody& body = dynamicBox(world, "platform", {0, 0, 0});
    body.setKinematic(true);
    // The body starts at 0, so each value is a move of 1 m, and the third returns to a pose it has
    // rested at before. The middle move goes backwards, hence the absolute value below.
    for (const float z : {1.0f, 0.0f, 1.0f}) {
        body.transform().setPosition({0, 0, z});
        steps(world, 1);
        EXPECT_NEAR(std::abs(body.velocity().z), 1.0f / kStep, 1e-2f);
        // Without a further move the speed has to drop to exactly zero at once and stay there, not
        // keep the 50 m/s of the last move.
        for (int i = 0; i < 3; ++i) {
            steps(world, 1);
            EXPECT_EQ(body.velocity(), Vec3::zero());
        }
    }
}

TEST(RigidbodyTest, MovingKinematicBodyPushesDynamicOnes) {
    World world;
    Rigidbody& pusher = dynamicBox(world, "pusher", {0, 0, 0});
    pusher.setKinematic(true);
    Rigidbody& box = dynamicBox(world, "box", {1.2f, 0, 0});
    box.setUseGravity(false);
    for (int i = 1; i <= 20; ++i) {
        // Moves 0.05 m a step, which amounts to 2.5 m/s. The gap is 0.2 m, so the two meet after
        // about four steps, and at the end the pusher's front face is at x = 1.5.
        pusher.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
        steps(world, 1);
    }
    EXPECT_GT(box.transform().position().x, 1.5f);
    EXPECT_GT(box.velocity().x, 0.5f);
}

TEST(RigidbodyTest, DirectTurnByCodeIsHonouredOnTheNextStep) {
    World world;
    Rigidbody& body = dynamicBox(world, "drone", {0, 5, 0});
    body.setUseGravity(false);
    body.setAngularVelocity({0, 0, 0.5f});
    steps(world, 5);
    // The angle is in degrees: five steps at 0.5 rad/s make about 0.05 rad, or nearly 3 degrees.
    EXPECT_GT(Quat::angle(body.transform().rotation(), Quat::identity()), 0.5f);
    const Quat heading = Quat::euler(0, 90, 0);
    body.transform().setRotation(heading);
    // The spin is cleared as well, since it would otherwise carry the body on from the new heading
    // during the step.
    body.setAngularVelocity(Vec3::zero());
    steps(world, 1);
    expectNear(body.transform().forward(), Vec3::right(), 1e-5f);
    expectNear(body.transform().up(), Vec3::up(), 1e-5f);
    // Setting the position alone must not bring back an older rotation.
    body.transform().setPosition({3, 5, 0});
    steps(world, 3);
    expectNear(body.transform().position(), {3, 5, 0}, 1e-6f);
    expectNear(body.transform().forward(), Vec3::right(), 1e-5f);
}

// The 2 kg are shared by volume, 1 kg for each cube. Their centres at x = -1 and 2 put the centre
// of mass at 0.5. It is read without a step, so the new children must already count.
TEST(RigidbodyTest, ShapeFromChildCollidersSetsTheCentreOfMassAndInertia) {
    World world;
    GameObject& root = world.createObject("body");
    root.transform().setPosition({0, 10, 0});
    Rigidbody& body = root.addComponent<Rigidbody>();
    body.setMass(2.0f);
    GameObject& left = world.createObject("left", &root);
    left.transform().setLocalPosition({-1, 0, 0});
    left.addComponent<BoxCollider>();
    GameObject& right = world.createObject("right", &root);
    right.transform().setLocalPosition({2, 0, 0});
    right.addComponent<BoxCollider>().size = {1, 1, 1};
    expectNear(body.worldCenterOfMass(), {0.5f, 10, 0}, 1e-5f);
    // Two unit cubes of 1 kg, 1.5 m either side of the centre along x.
    const Vec3 inertia = body.inertiaTensor();
    EXPECT_NEAR(inertia.x, 2.0f / 6.0f, 1e-4f);
    // A cube off the axis adds mass × distance², here 1.5² = 2.25 each, so the sum is about 4.83.
    // The x axis runs through both cubes, so nothing is added for x.
    EXPECT_NEAR(inertia.y, 2.0f / 6.0f + 2.0f * 1.5f * 1.5f, 1e-4f);
    EXPECT_NEAR(inertia.z, 2.0f / 6.0f + 2.0f * 1.5f * 1.5f, 1e-4f);
    EXPECT_EQ(right.getComponent<BoxCollider>()->attachedRigidbody(), &body);
}

TEST(RigidbodyTest, SizeAndScaleSetTheInertia) {
    World world;
    Rigidbody& flat = dynamicBox(world, "flat", {0, 0, 0}, {2.4f, 0.1f, 2.4f});
    Rigidbody& scaled = dynamicBox(world, "scaled", {5, 0, 0});
    scaled.transform().setLocalScale({2, 2, 2});
    // For a box of 1 kg, the moment about an axis is the sum of the squares of the other two sides
    // over 12; about x that is (0.1² + 2.4²) / 12.
    expectNear(flat.inertiaTensor(), {(0.01f + 5.76f) / 12.0f, 11.52f / 12.0f, (5.76f + 0.01f) / 12.0f}, 1e-4f);
    // Scale enlarges the sides to 2 m but leaves the mass at 1 kg, so the result is (4 + 4) / 12.
    expectNear(scaled.inertiaTensor(), Vec3::one() * (8.0f / 12.0f), 1e-4f);
}

TEST(RigidbodyTest, BodyWithoutColliderHasASmallDefaultInertia) {
    World world;
    Rigidbody& body = world.createObject("point").addComponent<Rigidbody>();
    body.setMass(3.0f);
    // Without a shape the inertia is 0.1 per kg on each axis, here 0.3. It is not zero, so torque
    // still has a finite effect: an impulse of 0.3 gives 1 rad/s.
    expectNear(body.inertiaTensor(), Vec3::one() * 0.3f, 1e-6f);
    body.setUseGravity(false);
    body.addTorque({0, 0.3f, 0}, ForceMode::Impulse);
    steps(world, 1);
    EXPECT_NEAR(body.angularVelocity().y, 1.0f, 1e-3f);
}

TEST(RigidbodyTest, DisabledBodyLeavesTheSimulation) {
    World world;
    Rigidbody& body = dynamicBox(world, "box", {0, 10, 0});
    steps(world, 5);
    const float y = body.transform().position().y;
    body.setEnabled(false);
    steps(world, 5);
    EXPECT_EQ(body.transform().position().y, y);
    // Disabling the body takes its collider out of ray queries too, although the collider itself
    // was not switched off.
    EXPECT_FALSE(world.physics().raycast({0, 20, 0}, Vec3::down()).has_value());
    body.setEnabled(true);
    steps(world, 5);
    EXPECT_LT(body.transform().position().y, y);
    // Switching off the whole object has to stop the fall just as disabling the component does.
    body.gameObject().setActive(false);
    const float inactiveY = body.transform().position().y;
    steps(world, 5);
    EXPECT_EQ(body.transform().position().y, inactiveY);
}

TEST(RigidbodyTest, BodyRestsOnTheGround) {
    World world;
    staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = dynamicBox(world, "box", {0, 2, 0});
    steps(world, 150);
    // Half the box's height above the ground's top at 0, with a little room for how the contact
    // settles.
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST(RigidbodyTest, SameInputsGiveBitwiseSameResults) {
    // Builds its own world on each call, so the second run shares no objects with the first.
    auto run = [] {
        World world;
        staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 8; ++i) {
            Rigidbody& b =
                dynamicBox(world, "box", {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0});
            b.transform().setRotation(Quat::euler(10.0f * static_cast<float>(i), 7.0f * static_cast<float>(i), 0));
            bodies.push_back(&b);
        }
        steps(world, 200);
        std::vector<float> state;
        for (Rigidbody* b : bodies) {
            const Vec3 p = b->transform().position();
            const Quat q = b->transform().rotation();
            // Seven numbers for each body are copied out here, because the world and the bodies in
            // it are gone once the lambda returns.
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    // Compared without a tolerance: the slightest difference in one of the 56 numbers fails the
    // test.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace outpost::engine
