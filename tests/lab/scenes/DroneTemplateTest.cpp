/*
 * Builds a drone from its template in a test world and checks the result part by part: the
 * components on the body, the five children in order, the controller's references, and the body
 * each rotor pushes. Every test makes its own Built, so none sees a drone another has run. The
 * child test is parameterised, with one row per child index. Apart from the last test, which runs
 * one frame first, the drone is examined just as instantiation left it.
 */
#include <gtest/gtest.h>

#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "lab/flight/Accelerometer.hpp"
#include "lab/flight/Barometer.hpp"
#include "lab/flight/GPS.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/flight/Magnetometer.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/lineDrawer.hpp"
#include "lab/flight/rotor.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

// Members are initialised in declaration order, and the drone's initialiser uses both world and
// config, so those two must stay above it. The drone is a reference to an object made through the
// world and must not be used after the Built is gone.
struct Built {
    testing::TestWorld world;
    DroneConfig config;
    GameObject& drone = world.instantiate(droneTemplate(config), {1.0f, 5.0f, 2.0f});
};

TEST(DroneTemplate, BodyCarriesThePhysicsSensorsControllerAndDrawer) {
    Built b;
    GameObject& d = b.drone;
    EXPECT_EQ(d.tag, "Player");
    const auto* rb = d.getComponent<engine::Rigidbody>();
    // Stops the test here on a missing body, because the next lines dereference the pointer.
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), b.config.mass);
    EXPECT_EQ(rb->drag(), b.config.drag);
    EXPECT_EQ(rb->angularDrag(), b.config.angularDrag);
    ASSERT_NE(d.getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(d.getComponent<engine::BoxCollider>()->size, b.config.bodySize);
    EXPECT_NE(d.getComponent<flight::Gyro>(), nullptr);
    EXPECT_NE(d.getComponent<flight::Accelerometer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::Barometer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::Magnetometer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::GPS>(), nullptr);
    EXPECT_NE(d.getComponent<flight::lineDrawer>(), nullptr);
    EXPECT_NE(d.getComponent<engine::LineRenderer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::droneMovementController>(), nullptr);
}

struct ChildCase {
    int index;
    const char* name;
    Vec3 direction;  // of the child from the body's centre, in the body's frame
    bool counterclockwise;
};

class DroneChildren : public ::testing::TestWithParam<ChildCase> {};

TEST_P(DroneChildren, SitInOrderWithTheirRotorsLiftingAlongUp) {
    Built b;
    const ChildCase& c = GetParam();
    ASSERT_EQ(b.drone.transform().childCount(), 5);
    GameObject& child = b.drone.transform().child(c.index).gameObject();
    EXPECT_EQ(child.name, c.name);
    auto* r = child.getComponent<flight::rotor>();
    EXPECT_NE(child.getComponent<engine::MeshRenderer>(), nullptr);
    // A zero direction marks the row of the child that carries no rotor. Its check ends here,
    // before the rotor pointer is dereferenced below.
    if (c.direction == Vec3::zero()) {
        EXPECT_EQ(r, nullptr);
        return;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->counterclockwise, c.counterclockwise);
    const Vec3 local = child.transform().localPosition();
    // The dot product with a unit direction gives the offset along it: a child placed at
    // rotorSpacing times its direction yields rotorSpacing, and one on the opposite side yields
    // the negative and fails.
    EXPECT_NEAR(Vec3::dot(local, c.direction), b.config.rotorSpacing, 1e-6f);
    EXPECT_NEAR(Vec3::distance(child.transform().forward(), b.drone.transform().up()), 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Children, DroneChildren,
                         ::testing::Values(ChildCase{0, "helixV1", Vec3::forward(), false},
                                           ChildCase{1, "helixV2", Vec3::back(), false},
                                           ChildCase{2, "Body", Vec3::zero(), false},
                                           ChildCase{3, "helixO1", Vec3::left(), true},
                                           ChildCase{4, "helixO2", Vec3::right(), true}),
                         outpost::testing::caseName);

TEST(DroneTemplate, WiresTheControllersReferences) {
    Built b;
    const auto& c = *b.drone.getComponent<flight::droneMovementController>();
    EXPECT_EQ(c.gyro.get(), b.drone.getComponent<flight::Gyro>());
    EXPECT_EQ(c.mag.get(), b.drone.getComponent<flight::Magnetometer>());
    EXPECT_EQ(c.helixV1->gameObject().name, "helixV1");
    EXPECT_EQ(c.helixO2->gameObject().name, "helixO2");
    ASSERT_TRUE(c.target);
    EXPECT_EQ(c.target->name, "target");
    // With no parent, the target does not move along with the drone that is steered towards it.
    EXPECT_EQ(c.target->transform().parent(), nullptr);
}

TEST(DroneTemplate, RotorsFindTheBodyTheyPush) {
    Built b;
    // A frame of zero seconds lets the world run once without time passing, so rBody is read after
    // a frame and not straight after instantiation.
    b.world.runFrame(0.0f);
    const auto& c = *b.drone.getComponent<flight::droneMovementController>();
    EXPECT_EQ(c.helixO1->rBody.get(), b.drone.getComponent<engine::Rigidbody>());
}

}  // namespace
}  // namespace outpost::lab::scenes
