/*
 * Checks the drone that droneTemplate builds once a world has instantiated it: the parts on its
 * body, its five children, and the references between them. Each test makes a fresh Built, which
 * holds the world, the config used and the finished drone, so expected values come from the config
 * and not from copied numbers.
 */
#include <gtest/gtest.h>

#include "flight/Accelerometer.hpp"
#include "flight/Barometer.hpp"
#include "flight/GPS.hpp"
#include "flight/Gyro.hpp"
#include "flight/Magnetometer.hpp"
#include "flight/droneMovementController.hpp"
#include "flight/lineDrawer.hpp"
#include "flight/rotor.hpp"
#include "platform/media/LineRenderer.hpp"
#include "platform/media/MeshRenderer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "scenes/DroneTemplate.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::scenes {
namespace {

using platform::GameObject;
using platform::Vec3;

// Members are initialised in the order they are declared, and drone needs both world and config,
// so it must stay last.
struct Built {
    testing::TestWorld world;
    DroneConfig config;
    GameObject& drone = world.instantiate(droneTemplate(config), {1.0f, 5.0f, 2.0f});
};

TEST(DroneTemplate, BodyCarriesThePhysicsSensorsControllerAndDrawer) {
    Built b;
    GameObject& d = b.drone;
    EXPECT_EQ(d.tag, "Player");
    const auto* rb = d.getComponent<platform::Rigidbody>();
    // Stops here if the body is missing, since the lines below read through the pointer.
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), b.config.mass);
    EXPECT_EQ(rb->drag(), b.config.drag);
    EXPECT_EQ(rb->angularDrag(), b.config.angularDrag);
    ASSERT_NE(d.getComponent<platform::BoxCollider>(), nullptr);
    EXPECT_EQ(d.getComponent<platform::BoxCollider>()->size, b.config.bodySize);
    EXPECT_NE(d.getComponent<flight::Gyro>(), nullptr);
    EXPECT_NE(d.getComponent<flight::Accelerometer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::Barometer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::Magnetometer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::GPS>(), nullptr);
    EXPECT_NE(d.getComponent<flight::lineDrawer>(), nullptr);
    EXPECT_NE(d.getComponent<platform::LineRenderer>(), nullptr);
    EXPECT_NE(d.getComponent<flight::droneMovementController>(), nullptr);
}

struct ChildCase {
    int index;
    const char* name;
    // A unit vector for a rotor; zero marks the child that carries none.
    Vec3 direction;  // of the child from the body's centre, in the body's frame
    bool counterclockwise;
};

class DroneChildren : public ::testing::TestWithParam<ChildCase> {};

TEST_P(DroneChildren, SitInOrderWithTheirRotorsLiftingAlongUp) {
    Built b;
    const ChildCase& c = GetParam();
    // The cases cover indices 0 to 4, so a count of 5 means that no child goes unchecked.
    ASSERT_EQ(b.drone.transform().childCount(), 5);
    GameObject& child = b.drone.transform().child(c.index).gameObject();
    EXPECT_EQ(child.name, c.name);
    auto* r = child.getComponent<flight::rotor>();
    EXPECT_NE(child.getComponent<platform::MeshRenderer>(), nullptr);
    // The middle child has a mesh but must have no rotor, so its counterclockwise value is never
    // read.
    if (c.direction == Vec3::zero()) {
        EXPECT_EQ(r, nullptr);
        return;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->counterclockwise, c.counterclockwise);
    const Vec3 local = child.transform().localPosition();
    // The dot product with a unit direction is the distance along that arm: a rotor on the right
    // side gives +rotorSpacing, one on the opposite side gives -rotorSpacing and fails.
    EXPECT_NEAR(Vec3::dot(local, c.direction), b.config.rotorSpacing, 1e-6f);
    // Two unit vectors are zero apart only when they point the same way, so this also rejects a
    // rotor turned upside down.
    EXPECT_NEAR(Vec3::distance(child.transform().forward(), b.drone.transform().up()), 0.0f, 1e-6f);
}

// Indices follow the order of the children, with the body between the two pairs. The front and
// back rotors have counterclockwise false, the left and right ones true.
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
    // Compares addresses: the controller must refer to the components of this very drone, not to
    // equal ones elsewhere.
    EXPECT_EQ(c.gyro.get(), b.drone.getComponent<flight::Gyro>());
    EXPECT_EQ(c.mag.get(), b.drone.getComponent<flight::Magnetometer>());
    EXPECT_EQ(c.helixV1->gameObject().name, "helixV1");
    EXPECT_EQ(c.helixO2->gameObject().name, "helixO2");
    ASSERT_TRUE(c.target);
    EXPECT_EQ(c.target->name, "target");
    // The target has no parent, so it does not get carried along when the drone moves.
    EXPECT_EQ(c.target->transform().parent(), nullptr);
}

TEST(DroneTemplate, RotorsFindTheBodyTheyPush) {
    Built b;
    // A frame of zero length lets the components run once without moving time on; rBody is checked
    // only after it.
    b.world.runFrame(0.0f);
    const auto& c = *b.drone.getComponent<flight::droneMovementController>();
    EXPECT_EQ(c.helixO1->rBody.get(), b.drone.getComponent<platform::Rigidbody>());
}

}  // namespace
}  // namespace outpost::scenes
