/*
 * Steps small scenes at a fixed 0.02 s and checks which contact callbacks fire, how often and with
 * what data. A test builds its own World, hangs recorders or custom components on the objects,
 * runs some steps and then reads the counters. Contacts are brought up to date as the world runs,
 * so the tests step after moving an object and before checking the result. The later tests change
 * the scene from outside or from within a callback and check that the contact state follows.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.hpp"

namespace outpost::engine {
namespace {

using testing::ContactRecorder;
using testing::dynamicBox;
using testing::staticBox;
using testing::steps;

// The zone spans -1 to 1, so the 0.5 m visitor overlaps it between x = -1.25 and 1.25. At 10 m/s
// it moves 0.2 m a step, spends about a dozen steps inside and ends near x = 2, yet one enter
// event is expected on either side.
TEST(PhysicsContactTest, TriggerEnterFiresOnceWhileTheBodyStays) {
    World world;
    GameObject& zone = staticBox(world, "zone", {0, 0, 0}, {2, 2, 2});
    zone.getComponent<BoxCollider>()->isTrigger = true;
    auto& zoneLog = zone.addComponent<ContactRecorder>();
    Rigidbody& body = dynamicBox(world, "visitor", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    body.setUseGravity(false);
    auto& bodyLog = body.gameObject().addComponent<ContactRecorder>();
    body.setVelocity({10, 0, 0});
    steps(world, 25);
    EXPECT_EQ(zoneLog.triggers, 1);
    EXPECT_EQ(bodyLog.triggers, 1);
    EXPECT_EQ(bodyLog.lastTrigger, zone.getComponent<BoxCollider>());
    EXPECT_EQ(zoneLog.lastTrigger, body.getComponent<BoxCollider>());
    EXPECT_EQ(bodyLog.collisions, 0);
    // It passed through: triggers do not collide.
    EXPECT_GT(body.transform().position().x, 1.5f);

    // Teleporting back in counts as a fresh entry, and fifty steps at rest add nothing to it. The
    // two steps at x = 5 let the overlap end; without them the next move would stay inside the
    // zone and the count would not reach 3.
    body.transform().setPosition({0, 0, 0});
    body.setVelocity(Vec3::zero());
    steps(world, 50);
    EXPECT_EQ(zoneLog.triggers, 2);
    body.transform().setPosition({5, 0, 0});
    steps(world, 2);
    body.transform().setPosition({0.2f, 0, 0});
    steps(world, 2);
    EXPECT_EQ(zoneLog.triggers, 3);
}

// The wall's near face is at x = 2.5 and the sensor reaches 0.5 m ahead, so they meet after 2 m,
// about 20 of the 30 steps. The event goes to the sensor's object and also to the carrier, which
// owns the body but has no collider itself.
TEST(PhysicsContactTest, TriggerOnABodyReportsToTheBodysObject) {
    World world;
    GameObject& wall = staticBox(world, "wall", {3, 0, 0});
    Rigidbody& body = world.createObject("carrier").addComponent<Rigidbody>();
    body.setUseGravity(false);
    auto& bodyLog = body.gameObject().addComponent<ContactRecorder>();
    GameObject& sensor = world.createObject("sensor", &body.gameObject());
    sensor.addComponent<BoxCollider>().isTrigger = true;
    auto& sensorLog = sensor.addComponent<ContactRecorder>();
    body.setVelocity({5, 0, 0});
    steps(world, 30);
    EXPECT_EQ(sensorLog.triggers, 1);
    EXPECT_EQ(bodyLog.triggers, 1);
    EXPECT_EQ(sensorLog.lastTrigger, wall.getComponent<BoxCollider>());
    EXPECT_EQ(sensor.getComponent<BoxCollider>()->attachedRigidbody(), &body);
}

TEST(PhysicsContactTest, CollisionEnterOncePerNewContact) {
    World world;
    GameObject& ground = staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundLog = ground.addComponent<ContactRecorder>();
    Rigidbody& box = dynamicBox(world, "box", {0, 1.5f, 0});
    auto& boxLog = box.gameObject().addComponent<ContactRecorder>();
    steps(world, 100);
    // Asserted rather than expected, because the checks below index log[0].
    ASSERT_EQ(boxLog.collisions, 1);
    ASSERT_EQ(groundLog.collisions, 1);

    const Collision& hit = boxLog.log[0];
    EXPECT_EQ(hit.collider, ground.getComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.gameObject, &ground);
    // Relative velocity is the other side's minus the receiver's own. The box falls 1 m and lands
    // at about 4.4 m/s, so it reads about +4.4 here while the ground reads about -4.4. The normals
    // are mirrored too: each points towards the receiver.
    EXPECT_GT(hit.relativeVelocity.y, 2.0f);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_GT(hit.contacts[0].normal.y, 0.99f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f);

    const Collision& felt = groundLog.log[0];
    EXPECT_EQ(felt.rigidbody, &box);
    EXPECT_EQ(felt.gameObject, &box.gameObject());
    EXPECT_LT(felt.relativeVelocity.y, -2.0f);
    ASSERT_FALSE(felt.contacts.empty());
    EXPECT_LT(felt.contacts[0].normal.y, -0.99f);

    // Lifting the resting box breaks the contact, so the second landing is a new one and both
    // counts rise by one.
    box.transform().setPosition({0, 1.5f, 0});
    steps(world, 100);
    EXPECT_EQ(boxLog.collisions, 2);
    EXPECT_EQ(groundLog.collisions, 2);
}

TEST(PhysicsContactTest, TellsWhichCollidersTouchOneWhileTheyTouch) {
    World world;
    GameObject& ground = staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    staticBox(world, "far", {0, 5, 0});
    Rigidbody& box = dynamicBox(world, "box", {0, 1.5f, 0});
    const Collider& groundShape = *ground.getComponent<BoxCollider>();
    const Collider& boxShape = *box.getComponent<BoxCollider>();
    // Five steps use up only about 0.06 m of the 1 m gap, so nothing touches yet.
    steps(world, 5);
    EXPECT_TRUE(world.physics().touching(boxShape).empty());
    steps(world, 100);
    // Comparing with a one-element vector also rules out duplicates: a box lying flat may have
    // several contact points, but the ground is listed once.
    EXPECT_EQ(world.physics().touching(boxShape), std::vector<const Collider*>{&groundShape});
    EXPECT_EQ(world.physics().touching(groundShape), std::vector<const Collider*>{&boxShape});
    // At y = 2.5 the box spans 2 to 3, clear of the ground's top at 0 and of the far box, which
    // starts at 4.5.
    box.transform().setPosition({0, 2.5f, 0});
    steps(world, 1);
    EXPECT_TRUE(world.physics().touching(boxShape).empty());
}

// The body has no collider of its own. Its foot starts 0.5 m above the ground, and the landing
// must be reported once to the foot's object and once to the body's.
TEST(PhysicsContactTest, CollisionReachesTheBodyFromAChildCollider) {
    World world;
    staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = world.createObject("body").addComponent<Rigidbody>();
    body.transform().setPosition({0, 1, 0});
    auto& bodyLog = body.gameObject().addComponent<ContactRecorder>();
    GameObject& foot = world.createObject("foot", &body.gameObject());
    foot.addComponent<BoxCollider>();
    auto& footLog = foot.addComponent<ContactRecorder>();
    steps(world, 60);
    EXPECT_EQ(bodyLog.collisions, 1);
    EXPECT_EQ(footLog.collisions, 1);
}

TEST(PhysicsContactTest, IgnoredPairNeverCollides) {
    World world;
    GameObject& ignored = staticBox(world, "ignored ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ignoredLog = ignored.addComponent<ContactRecorder>();
    Rigidbody& box = dynamicBox(world, "box", {0, 2, 0});
    world.physics().ignoreCollision(*box.getComponent<BoxCollider>(), *ignored.getComponent<BoxCollider>());
    steps(world, 50);
    // One second of fall takes the box about 5 m down, to about y = -3; a contact with the ground
    // would have held it at 0.5.
    EXPECT_LT(box.transform().position().y, -2.0f);
    EXPECT_EQ(ignoredLog.collisions, 0);

    // The rule covers one pair of colliders, not the box as a whole: it passes the skipped ground
    // but lands on the floor, whose top is at -5, and so rests with its centre at -4.5.
    World second;
    GameObject& skipped = staticBox(second, "ignored ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& floor = staticBox(second, "floor", {0, -5.5f, 0}, {20, 1, 20});
    auto& floorLog = floor.addComponent<ContactRecorder>();
    Rigidbody& dropped = dynamicBox(second, "box", {0, 2, 0});
    second.physics().ignoreCollision(*dropped.getComponent<BoxCollider>(), *skipped.getComponent<BoxCollider>());
    steps(second, 150);
    EXPECT_NEAR(dropped.transform().position().y, -4.5f, 0.02f);
    EXPECT_EQ(floorLog.collisions, 1);
}

TEST(PhysicsContactTest, IgnoringAPairInContactSeparatesIt) {
    World world;
    GameObject& ground = staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& box = dynamicBox(world, "box", {0, 0.5f, 0});
    steps(world, 20);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // The pair is already touching when it is ignored, so the existing contact has to let go as
    // well. Thirty steps of free fall then take the box about 1.8 m down.
    world.physics().ignoreCollision(*box.getComponent<BoxCollider>(), *ground.getComponent<BoxCollider>());
    steps(world, 30);
    EXPECT_LT(box.transform().position().y, -0.5f);
    // Passing false makes the pair collide again. The box is lifted and its speed cleared before
    // the next step, so it drops onto the ground from rest.
    world.physics().ignoreCollision(*box.getComponent<BoxCollider>(), *ground.getComponent<BoxCollider>(), false);
    box.transform().setPosition({0, 2, 0});
    box.setVelocity(Vec3::zero());
    steps(world, 100);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsContactTest, StaticColliderFollowsItsTransform) {
    World world;
    GameObject& ground = staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& box = dynamicBox(world, "box", {0, 0.5f, 0});
    steps(world, 10);
    // The ground has no body, so its collider must pick up the new pose from the transform, and
    // the box resting on it must start to fall. The top is now at -10, which puts the box's centre
    // at -9.5.
    ground.transform().setPosition({0, -10.5f, 0});
    steps(world, 150);
    EXPECT_NEAR(box.transform().position().y, -9.5f, 0.02f);
}

TEST(PhysicsContactTest, DestroyedColliderLeavesTheWorld) {
    World world;
    GameObject& ground = staticBox(world, "ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& box = dynamicBox(world, "box", {0, 0.5f, 0});
    steps(world, 10);
    world.destroy(ground);
    steps(world, 30);
    EXPECT_LT(box.transform().position().y, -0.5f);
    // The ray climbs from y = -5 to 5 at x = 5, where it would cross the 20 m wide ground but
    // stays clear of the falling box. The mask ~0 takes in every layer.
    EXPECT_FALSE(world.physics().raycast({5, -5, 0}, Vec3::up(), 10.0f, ~0).has_value());
}

// Neither side is moved by forces here, so the event has to come from the overlap alone, once code
// has set the mover down inside the zone.
TEST(PhysicsContactTest, KinematicBodyEntersAStaticTrigger) {
    World world;
    GameObject& zone = staticBox(world, "zone", {0, 0, 0}, {2, 2, 2});
    zone.getComponent<BoxCollider>()->isTrigger = true;
    auto& zoneLog = zone.addComponent<ContactRecorder>();
    Rigidbody& mover = dynamicBox(world, "mover", {-5, 0, 0});
    mover.setKinematic(true);
    steps(world, 2);
    EXPECT_EQ(zoneLog.triggers, 0);
    mover.transform().setPosition({0, 0, 0});
    steps(world, 3);
    EXPECT_EQ(zoneLog.triggers, 1);
}

// Picks itself up on first touch, as collectibles do.
struct Pickup : Component {
    int taken = 0;
    void onTriggerEnter(Collider& /*other*/) override {
        // The counter belongs to the component, so it keeps its value while the object is inactive
        // and counts on after it is switched on again.
        ++taken;
        gameObject().setActive(false);
    }
};

TEST(PhysicsContactTest, TriggerMaySwitchItselfOffInItsCallback) {
    World world;
    GameObject& coin = staticBox(world, "coin", {0, 0, 0});
    coin.getComponent<BoxCollider>()->isTrigger = true;
    auto& pickup = coin.addComponent<Pickup>();
    Rigidbody& player = dynamicBox(world, "player", {0, 0.5f, 0});
    player.setUseGravity(false);
    auto& playerLog = player.gameObject().addComponent<ContactRecorder>();
    steps(world, 5);
    EXPECT_EQ(pickup.taken, 1);
    // Both sides of a contact hear of it, whichever goes first.
    EXPECT_EQ(playerLog.triggers, 1);
    EXPECT_FALSE(world.physics().raycast({0, 5, 0.4f}, Vec3::down(), 4.0f, ~0).has_value());
    // The player still overlaps the coin, so switching the coin on again counts as a new entry.
    coin.setActive(true);
    steps(world, 2);
    EXPECT_EQ(pickup.taken, 2);
}

// Removes what it hits, as projectiles do.
struct Projectile : Component {
    void onCollisionEnter(const Collision& collision) override {
        // Both objects are asked to go while the contact is still being reported, the other side
        // first and the projectile last.
        world().destroy(*collision.gameObject);
        world().destroy(gameObject());
    }
};

// The shot has 2.4 m to cover at 0.4 m a step, so it hits after about six steps. The step is
// shorter than the 1 m target, which it therefore cannot jump over.
TEST(PhysicsContactTest, CallbacksMayDestroyBothSides) {
    World world;
    Rigidbody& target = dynamicBox(world, "target", {0, 0, 0});
    target.setUseGravity(false);
    Rigidbody& shot = dynamicBox(world, "shot", {0, 0, -3}, {0.2f, 0.2f, 0.2f});
    shot.setUseGravity(false);
    shot.gameObject().addComponent<Projectile>();
    shot.setVelocity({0, 0, 20});
    steps(world, 20);
    EXPECT_EQ(world.find("target"), nullptr);
    EXPECT_EQ(world.find("shot"), nullptr);
    // The ray runs along the line of both boxes and shows that their colliders are gone too, not
    // just their names.
    EXPECT_FALSE(world.physics().raycast({0, 0, -10}, Vec3::forward()).has_value());
}

}  // namespace
}  // namespace outpost::engine
