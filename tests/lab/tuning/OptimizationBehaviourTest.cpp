// The individual and manager that both optimisers derive from: ids, the kill and old-age
// rules, the two route measures, the gains and circuit copy an individual is given, and how a
// manager creates one.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "LabDrone.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"
#include "lab/tuning/OptimizationManager.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {
namespace {

using engine::GameObject;
using engine::Vec3;

// The smallest concrete individual: its fitness is a plain field, so a test can choose the number
// the kill rule sees, and both ways of setting gains lead to writeKeysOnDMC. The using line makes
// destroyDrone callable from the tests.
class Probe : public OptimizationBehaviour {
public:
    float fit = 0.5f;
    float fitness() override { return fit; }
    std::vector<float> getKeys() override { return defaultGains(); }
    void setKeys(std::span<const float> ks, const engine::Template& waypoint) override { writeKeysOnDMC(ks, waypoint); }
    void setInitialKs(const engine::Template& waypoint) override { writeKeysOnDMC(defaultGains(), waypoint); }
    using OptimizationBehaviour::destroyDrone;
};

// Ignores the results it is given and opens createIndividual to the tests, which need individuals
// but no optimiser.
class ProbeManager : public OptimizationManager {
public:
    void setExperimentResult(float /*fitness*/, bool /*naturalDeath*/) override {}
    using OptimizationManager::createIndividual;
};

// The drone template with a route tracker and a disabled individual, as the optimisers' scenes
// build theirs.
engine::Template probeDrone() {
    return [](engine::World& world, Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        // The scope lasts until the drone is returned, so the template's parts, the tracker and
        // the disabled probe are all added inside it.
        engine::World::BuildScope scope(world);
        GameObject& drone = scenes::droneTemplate({})(world, position, rotation, parent);
        auto& tracker = drone.addComponent<navigation::WaypointProgressTracker>();
        // Tracker and controller share one marker object.
        tracker.target = drone.getComponent<flight::droneMovementController>()->target;
        // Left disabled so that the enabled state seen after createIndividual must come from the
        // manager.
        drone.addComponent<Probe>().setEnabled(false);
        return drone;
    };
}

// Member order matters: the world is built first because the manager object and its component are
// created in it, and it is destroyed after the members declared below it.
struct Individuals {
    testing::TestWorld world;
    GameObject& managerObject = world.createObject("manager");
    ProbeManager& manager = managerObject.addComponent<ProbeManager>();
    engine::Template circuit = scenes::circuitTemplate(scenes::defaultCircuitMarkers());

    Probe& create(Vec3 position = {0.0f, 5.0f, 0.0f}) {
        // The cast holds only for drones from probeDrone(), which puts a Probe on each one.
        return static_cast<Probe&>(*manager.createIndividual(probeDrone(), position));
    }
};

TEST(OptimizationBehaviour, IdsCountFromOneInEachWorld) {
    // The second round repeats the first in a fresh world; a count that ran on would give 3 and 4
    // instead of 1 and 2.
    for (int run = 0; run < 2; ++run) {
        Individuals s;
        Probe& first = s.create();
        Probe& second = s.create();
        first.setID();
        second.setID();
        EXPECT_EQ(first.getID(), 1);
        EXPECT_EQ(second.getID(), 2);
        // idNr() is the next number to hand out, not the last one given.
        EXPECT_EQ(OptimizationBehaviour::idNr(), 3);
    }
}

// The last two fields default to finite values, so only the cases about a bad reading or command
// have to name them.
struct KillCase {
    const char* name;
    Vec3 drone;
    Vec3 route;
    float fitness;
    bool killed;
    float gyroPitch = 0.0f;     // a reading of the drone's controller
    float rotorCommand = 0.5f;  // and one of its commands
};

class KillRule : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillRule, JudgesTheDistanceFromTheRoutePositionTheHeightAndTheNumbers) {
    const KillCase& c = GetParam();
    Individuals s;
    Probe& p = s.create();
    // Has to come first: it stores the route position and fills dmc, which the lines below
    // dereference. The drone is moved afterwards, so its distance from the route is exactly the
    // one in the case.
    p.startOperations(20.0f, false, c.route);
    p.transform().setPosition(c.drone);
    p.fit = c.fitness;
    p.dmc->gyro->pitch = c.gyroPitch;
    p.dmc->pV1 = c.rotorCommand;
    EXPECT_EQ(p.hasToBeKilled(), c.killed);
}

// Comparisons such as distance > 10 or height < 1 are false for NaN, so limits alone would let a
// broken drone live on. The cases with these two constants require non-finite numbers to kill as
// well.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, KillRule,
                         ::testing::Values(KillCase{"OnTheRoute", {0, 5, 0}, {0, 5, 0}, 0.5f, false},
                                           KillCase{"TenAway", {0, 5, 0}, {10, 5, 0}, 0.5f, false},
                                           KillCase{"TenPointZeroOneAway", {0, 5, 0}, {10.01f, 5, 0}, 0.5f, true},
                                           KillCase{"TenAwayDiagonally", {0, 5, 0}, {6, 13, 0}, 0.5f, false},
                                           KillCase{"AtHeightOne", {0, 1, 0}, {0, 1, 0}, 0.5f, false},
                                           KillCase{"BelowHeightOne", {0, 0.99f, 0}, {0, 0.99f, 0}, 0.5f, true},
                                           KillCase{"NaNPosition", {kNaN, 5, 0}, {0, 5, 0}, 0.5f, true},
                                           KillCase{"InfiniteRoutePosition", {0, 5, 0}, {0, kInf, 0}, 0.5f, true},
                                           KillCase{"NaNFitness", {0, 5, 0}, {0, 5, 0}, kNaN, true},
                                           KillCase{"InfiniteFitness", {0, 5, 0}, {0, 5, 0}, -kInf, true},
                                           KillCase{"NaNReading", {0, 5, 0}, {0, 5, 0}, 0.5f, true, kNaN},
                                           KillCase{"InfiniteCommand", {0, 5, 0}, {0, 5, 0}, 0.5f, true, 0.0f, kInf}),
                         testing::caseName);

struct AgeCase {
    const char* name;
    float age;
    bool old;
};

class OldAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(OldAge, ComesOnlyPastTheLifeTime) {
    Individuals s;
    Probe& p = s.create();
    p.setLifeTime(20.0f);
    // Set directly, so the limit can be hit exactly without adding up frame times and their
    // rounding.
    p.age = GetParam().age;
    EXPECT_EQ(p.isOldDead(), GetParam().old);
}

// At 20.0 the drone still lives; one frame of 1/60 s later, at about 20.017, it is old.
INSTANTIATE_TEST_SUITE_P(Cases, OldAge,
                         ::testing::Values(AgeCase{"Young", 19.99f, false}, AgeCase{"ExactlyTheLifeTime", 20.0f, false},
                                           AgeCase{"OneFrameLater", 20.0f + 1.0f / 60.0f, true}),
                         testing::caseName);

TEST(OptimizationBehaviour, StartTakesAnIdTheLifeTimeAndTheRoutePosition) {
    Individuals s;
    Probe& p = s.create();
    p.startOperations(20.0f, false, {1, 2, 3});
    EXPECT_EQ(p.getID(), 1);
    EXPECT_EQ(p.lifeTime, 20.0f);
    EXPECT_EQ(p.routePosition, (Vec3{1, 2, 3}));
    // The previous position starts equal to the current one; otherwise the first update would
    // count a jump to the route's start as distance made.
    EXPECT_EQ(p.lastroutePosition, (Vec3{1, 2, 3}));
    EXPECT_TRUE(p.dmc);
}

TEST(OptimizationBehaviour, EachFrameSumsTheRouteStepAndTheDistanceFromTheRoute) {
    Individuals s;
    Probe& p = s.create({0, 5, 0});
    p.startOperations(20.0f, false, {0, 5, 0});
    // No frame is run here, so the time step is set by hand and the drone stays at (0, 5, 0). Two
    // updates of 0.25 give the age of 0.5.
    s.world.time().deltaTime = 0.25f;
    p.updateOperations({3, 9, 0});
    p.updateOperations({3, 9, 12});
    EXPECT_EQ(p.lastroutePosition, (Vec3{3, 9, 0}));
    EXPECT_EQ(p.routePosition, (Vec3{3, 9, 12}));
    EXPECT_FLOAT_EQ(p.age, 0.5f);
    // The route moves by (3, 4, 0), a step of 5, and then by 12 along z, which makes 17.
    EXPECT_FLOAT_EQ(p.distanceMade, 5.0f + 12.0f);
    // From the unmoved drone the route is first 5 away, then the root of 9 + 16 + 144, which is
    // 13; the sum is 18.
    EXPECT_FLOAT_EQ(p.accumulatedDistanceFromRoutePosition, 5.0f + 13.0f);
}

TEST(OptimizationBehaviour, HidingSwitchesOffTheBodyAndTheRotorMeshesAndNotHidingChangesNothing) {
    Individuals s;
    Probe& p = s.create();
    // Counts the enabled renderers among the four rotor children anew at each call, so one lambda
    // serves before and after hiding.
    const auto meshesOn = [&p] {
        int on = 0;
        for (int k : {0, 1, 3, 4})
            on += p.transform().child(k).gameObject().getComponent<engine::MeshRenderer>()->enabled() ? 1 : 0;
        return on;
    };
    GameObject& body = p.transform().find("Body")->gameObject();
    p.hideBody(false);
    EXPECT_TRUE(body.activeSelf());
    EXPECT_EQ(meshesOn(), 4);
    p.hideBody(true);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_EQ(meshesOn(), 0);
}

TEST(OptimizationBehaviour, GainsGoToTheControllerAndTheCircuitCopyToTheTracker) {
    Individuals s;
    Probe& p = s.create({4, 5, -6});
    std::vector<float> gains = defaultGains();
    // One gain is moved off its default, so a controller that had kept the built-in gains would
    // fail the check below.
    gains[0] = 0.123f;
    EXPECT_TRUE(p.writeKeysOnDMC(gains, s.circuit));
    const auto& dmc = *p.getComponent<flight::droneMovementController>();
    expectCarries(dmc, gains);
    // These compare pointers, not gains: the individual holds the very PIDs its controller flies
    // with, so a change to one is seen by both.
    EXPECT_EQ(p.yPID, dmc.yPID);
    EXPECT_EQ(p.zPID, dmc.zPID);
    EXPECT_EQ(p.xPID, dmc.xPID);
    EXPECT_EQ(p.yawPID, dmc.yawPID);
    EXPECT_EQ(p.rollPID, dmc.rollPID);
    EXPECT_EQ(p.pitchPID, dmc.pitchPID);
    ASSERT_TRUE(p.spawnedWaypoint);
    // The copy is placed relative to the drone: (4, 5, -6) plus (2, 6, 2).
    EXPECT_EQ(p.spawnedWaypoint->transform().position(), (Vec3{6, 11, -4}));
    const auto& tracker = *p.getComponent<navigation::WaypointProgressTracker>();
    EXPECT_EQ(tracker.waypoint.get(), p.spawnedWaypoint->getComponent<navigation::WaypointCircuit>());
    EXPECT_EQ(tracker.progressDistance, 0.0f);
}

TEST(OptimizationBehaviour, AGainVectorOfAnotherLengthIsRefusedButTheRouteIsStillGiven) {
    Individuals s;
    Probe& p = s.create();
    // The returned false speaks of the gains only. The circuit copy is spawned all the same, so a
    // refused individual still has one to be removed.
    EXPECT_FALSE(p.writeKeysOnDMC(std::vector<float>(23, 0.5f), s.circuit));
    expectNoGains(*p.getComponent<flight::droneMovementController>());
    EXPECT_FALSE(p.yPID);
    EXPECT_TRUE(p.spawnedWaypoint);
}

TEST(OptimizationManager, CreatesItsIndividualsEnabledAsItsChildrenWithoutDefaultGains) {
    Individuals s;
    Probe& p = s.create();
    EXPECT_TRUE(p.enabled());
    EXPECT_EQ(p.father.get(), &s.manager);
    EXPECT_EQ(p.transform().parent(), &s.managerObject.transform());
    EXPECT_EQ(s.managerObject.transform().childCount(), 1) << "the drone's own marker is no child";
    EXPECT_EQ(p.transform().position(), (Vec3{0, 5, 0}));
    // The frame gives the controller its chance to make built-in gains; an individual must still
    // have none until its optimiser writes them.
    s.world.frames(1);
    expectNoGains(*p.getComponent<flight::droneMovementController>());
}

TEST(OptimizationBehaviour, DyingRemovesTheDroneItsCircuitCopyAndItsMarker) {
    Individuals s;
    Probe& p = s.create();
    // Spawns the circuit copy, so that all three objects exist before the drone dies.
    p.setInitialKs(s.circuit);
    s.world.frames(1);
    // Held as Refs because the objects will be gone when they are checked; a Ref then tests false,
    // where a plain pointer would dangle.
    const engine::Ref<GameObject> drone = p.gameObject().ref();
    const engine::Ref<GameObject> circuit = p.spawnedWaypoint;
    const engine::Ref<GameObject> marker = p.getComponent<flight::droneMovementController>()->target;
    p.destroyDrone();
    // Removal is checked after a further frame, not straight after the call.
    s.world.frames(1);
    EXPECT_FALSE(drone);
    EXPECT_FALSE(circuit);
    EXPECT_FALSE(marker);
    EXPECT_EQ(s.world.objectCount(), 1u) << "only the manager is left";
}

}  // namespace
}  // namespace outpost::lab::tuning::test
