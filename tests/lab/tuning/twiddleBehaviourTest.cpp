// The twiddle search's individual: its fitness, its first frame, and its one report when it
// ends, however many reasons it has to end on one frame and whatever its numbers have become.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "LabFolderTest.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/twiddleBehaviour.hpp"
#include "lab/tuning/twiddleManager.hpp"
#include "lab/tuning/twiddleSettings.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {
namespace {

// One drone an experiment, on the default circuit, its meshes hidden, started: it has had
// its first frame.
class TwiddleBehaviourTest : public LabFolderTest {
protected:
    // The base's SetUp goes first because the world is given root as its desktop folder. The
    // manager launches its experiment in the first frame and the drone has its own first frame in
    // the second, hence two.
    void SetUp() override {
        LabFolderTest::SetUp();
        world.emplace(engine::WorldOptions{.seed = 1, .desktopFolder = root});
        scenes::TwiddleSceneOptions options;
        // A single circuit means a single drone an experiment, so its one report completes the
        // experiment and fills in the summary's overall fitness.
        options.circuits.resize(1);
        options.startingTime = 1.5f;
        options.hidebody = true;
        manager = &scenes::buildTwiddleScene(*world, options);
        world->frames(2);
        ASSERT_EQ(manager->transform().childCount(), 1);
        individual = manager->transform().child(0).gameObject().getComponent<twiddleBehaviour>();
        drone = individual->gameObject().ref();
    }

    [[nodiscard]] const twiddleManager::ExperimentSummary& summary() const {
        return manager->experimentSummaries().back();
    }

    std::optional<testing::TestWorld> world;
    twiddleManager* manager = nullptr;
    twiddleBehaviour* individual = nullptr;
    // Turns false once the drone is destroyed, which the plain pointer to its behaviour can't
    // show.
    engine::Ref<engine::GameObject> drone;
};

TEST_F(TwiddleBehaviourTest, StartsWithTheSettingsLifetimeAndItsBodyHidden) {
    EXPECT_EQ(individual->lifeTime, twiddleSettings::timelimit());
    EXPECT_EQ(individual->lifeTime, 1.5f);
    EXPECT_EQ(individual->getID(), 1);
    EXPECT_FALSE(individual->transform().find("Body")->gameObject().activeSelf());
    EXPECT_EQ(individual->father.get(), manager);
}

// The fitness is (15 * distanceMade - 0.25 * accumulated + 5000) / 10000. With 10 and 40 that is
// 5140 / 10000 = 0.514, and an accumulated 20000 takes off the whole 5000 and gives 0.
struct FitnessCase {
    const char* name;
    float distanceMade;
    float accumulated;
    float fitness;
};

class TwiddleFitness : public TwiddleBehaviourTest, public ::testing::WithParamInterface<FitnessCase> {};

TEST_P(TwiddleFitness, WeighsTheProgressFifteenAndTheDistanceFromTheRouteAQuarter) {
    individual->distanceMade = GetParam().distanceMade;
    individual->accumulatedDistanceFromRoutePosition = GetParam().accumulated;
    EXPECT_FLOAT_EQ(individual->fitness(), GetParam().fitness);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwiddleFitness,
                         ::testing::Values(FitnessCase{"Nothing", 0.0f, 0.0f, 0.5f},
                                           FitnessCase{"Progress", 10.0f, 0.0f, 0.515f},
                                           FitnessCase{"ProgressAndDistance", 10.0f, 40.0f, 0.514f},
                                           FitnessCase{"OnlyDistance", 0.0f, 20000.0f, 0.0f}),
                         testing::caseName);

TEST_F(TwiddleBehaviourTest, IsNeverAskedForItsGenesOrFirstGenes) {
    const auto& dmc = *individual->getComponent<flight::droneMovementController>();
    const float gain = dmc.yPID->kP;
    EXPECT_EQ(individual->getKeys(), std::vector<float>{0.0f});
    individual->setInitialKs(manager->experiments[0]);
    // Both calls log the same message, so the count of two covers getKeys and setInitialKs, and
    // the gain read beforehand shows that no genes were set.
    EXPECT_EQ(world->log().count("Something is wrong. You shouldn't be here!"), 2u);
    EXPECT_EQ(dmc.yPID->kP, gain);
}

// spoil brings the drone to its end, and killed says how the manager must count that end.
struct EndCase {
    const char* name;
    std::function<void(twiddleBehaviour&)> spoil;
    bool killed;
};

class TwiddleEnd : public TwiddleBehaviourTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TwiddleEnd, IsReportedOnceAndRemovesTheDrone) {
    GetParam().spoil(*individual);
    world->frames(1);
    EXPECT_FALSE(drone);
    EXPECT_EQ(summary().reported, 1);
    EXPECT_EQ(summary().killed, GetParam().killed ? 1 : 0);
    ASSERT_TRUE(summary().overallFitness);
    EXPECT_TRUE(manager->resObtained);
    world->frames(3);
    // Asks for the first experiment by index, because the manager goes on in these frames and
    // back() may be a later one.
    EXPECT_EQ(manager->experimentSummaries()[0].reported, 1);
}

void old(twiddleBehaviour& t) { t.age = t.lifeTime; }
// Any distance from the route is greater than -1, so the next check kills the drone.
void farFromTheRoute(twiddleBehaviour& t) { t.maxDistance = -1.0f; }

// The third case meets both ends on one frame, and the kill wins.
INSTANTIATE_TEST_SUITE_P(Cases, TwiddleEnd,
                         ::testing::Values(EndCase{"OfOldAge", old, false}, EndCase{"Killed", farFromTheRoute, true},
                                           EndCase{"KilledOnTheFrameItGrowsOld",
                                                   [](twiddleBehaviour& t) {
                                                       old(t);
                                                       farFromTheRoute(t);
                                                   },
                                                   true}),
                         testing::caseName);

// A comparison with NaN is false, so a limit test such as distance > maxDistance would let such a
// drone fly on.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class TwiddleSpoilt : public TwiddleBehaviourTest, public ::testing::WithParamInterface<EndCase> {};

// Called between frames, so the physics never sees the spoilt numbers.
TEST_P(TwiddleSpoilt, NumbersMakeAKilledDroneThatCountsNothing) {
    GetParam().spoil(*individual);
    individual->update();
    EXPECT_EQ(summary().reported, 1);
    EXPECT_EQ(summary().killed, 1);
    // The sum must be a plain 0, since one NaN added to it would make the whole experiment NaN.
    EXPECT_EQ(summary().overallFitness, 0.0f);
    // No frame runs between the two updates, so the second reaches the same individual, which has
    // reported and must stay silent.
    individual->update();
    EXPECT_EQ(summary().reported, 1);
}

// The last case has reached its lifetime, a natural death, but its infinite fitness turns the end
// into a killed one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwiddleSpoilt,
    ::testing::Values(EndCase{"NaNPosition",
                              [](twiddleBehaviour& t) {
                                  t.transform().setPosition({kNaN, 3.0f, 0.0f});
                              },
                              true},
                      EndCase{"InfinitePosition",
                              [](twiddleBehaviour& t) {
                                  t.transform().setPosition({0.0f, kInf, 0.0f});
                              },
                              true},
                      EndCase{"NaNDistance", [](twiddleBehaviour& t) { t.accumulatedDistanceFromRoutePosition = kNaN; },
                              true},
                      EndCase{"OldWithAnInfiniteProgress",
                              [](twiddleBehaviour& t) {
                                  old(t);
                                  t.distanceMade = kInf;
                              },
                              true}),
    testing::caseName);

}  // namespace
}  // namespace outpost::lab::tuning::test
