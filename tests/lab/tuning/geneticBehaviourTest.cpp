// The genetic individual's operations: BLX-alpha crossover and mutation within their bounds,
// the fitness's normalisation, and the genes a newborn and a first-generation individual get.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GeneticRun.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/flight/PID.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/GAmanager.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/GeneticSettings.hpp"
#include "lab/tuning/geneticBehaviour.hpp"
#include "support/CaseNames.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {
namespace {

constexpr int kDraws = 2000;

struct CrossCase {
    const char* name;
    float a;
    float b;
    float rangeM;
    float low;  // every draw lies within [low, high]
    float high;
};

class BlxCross : public ::testing::TestWithParam<CrossCase> {};

TEST_P(BlxCross, DrawsWithinTheWidenedIntervalKeptInsideZeroToOne) {
    const CrossCase& c = GetParam();
    engine::Random random(7);
    float seenLow = 1e9f;
    float seenHigh = -1e9f;
    for (int k = 0; k < kDraws; ++k) {
        const float child = geneticBehaviour::BLXalpha_cross(random, c.a, c.b, c.rangeM);
        ASSERT_GE(child, c.low);
        ASSERT_LE(child, c.high);
        seenLow = std::min(seenLow, child);
        seenHigh = std::max(seenHigh, child);
    }
    EXPECT_LT(seenHigh - seenLow, c.high - c.low + 1e-6f);
    // Staying in bounds would also hold for a constant child, so the draws must cover at least
    // half of the interval.
    EXPECT_GE(seenHigh - seenLow, (c.high - c.low) * 0.5f) << "the draws spread over the interval";
}

// In the last case the widened interval is [-0.59, -0.11]. Raising its lower end to 0 puts that
// end above the upper one, and the children are still expected between -0.2 and 0.
INSTANTIATE_TEST_SUITE_P(Cases, BlxCross,
                         ::testing::Values(CrossCase{"Inside", 0.2f, 0.6f, 0.5f, 0.0f, 0.8f},
                                           CrossCase{"Reversed", 0.6f, 0.2f, 0.5f, 0.0f, 0.8f},
                                           CrossCase{"CutAtZero", 0.0f, 0.4f, 0.5f, 0.0f, 0.6f},
                                           CrossCase{"CutAtOne", 0.7f, 1.0f, 0.5f, 0.55f, 1.0f},
                                           CrossCase{"BothBelowZeroCrossTheBounds", -0.5f, -0.2f, 0.3f, -0.2f, 0.0f}),
                         testing::caseName);

// Equal parents leave an interval of width 0, so no rangeM can widen it and the comparison can be
// exact.
TEST(BlxCross, OfEqualGenesIsThatGene) {
    engine::Random random(3);
    for (const float rangeM : {0.0f, 0.3f, 1.0f})
        EXPECT_EQ(geneticBehaviour::BLXalpha_cross(random, 0.9f, 0.9f, rangeM), 0.9f);
}

// The interval reaches alpha times the gene to either side. A gene of 0.2 with alpha 0.02 moves by
// at most 0.004, and 0.9 with 0.5 gives [0.45, 1.35], cut to 1. A gene of 0 has no spread and
// can't leave 0.
struct MutationCase {
    const char* name;
    float a;
    float alpha;
    float low;
    float high;
};

class BlxMutation : public ::testing::TestWithParam<MutationCase> {};

TEST_P(BlxMutation, DrawsAroundTheGeneKeptInsideZeroToOne) {
    const MutationCase& c = GetParam();
    engine::Random random(11);
    for (int k = 0; k < kDraws; ++k) {
        const float gene = geneticBehaviour::BLXalpha_mutation(random, c.a, c.alpha);
        ASSERT_GE(gene, c.low);
        ASSERT_LE(gene, c.high);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlxMutation,
                         ::testing::Values(MutationCase{"Zero", 0.0f, 0.5f, 0.0f, 0.0f},
                                           MutationCase{"Half", 0.5f, 0.5f, 0.25f, 0.75f},
                                           MutationCase{"CutAtOne", 0.9f, 0.5f, 0.45f, 1.0f},
                                           MutationCase{"Small", 0.2f, 0.02f, 0.196f, 0.204f}),
                         testing::caseName);

struct FitnessCase {
    const char* name;
    float raw;
    float normalised;
};

class NormalizeFitness : public ::testing::TestWithParam<FitnessCase> {};

// The mapping is linear, (raw + 5000) / 10000, so a raw 0 lands on 0.5.
TEST_P(NormalizeFitness, MapsTheRangeOntoZeroToOne) {
    EXPECT_EQ(GeneticSettings::normalizeFitness(GetParam().raw), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeFitness,
                         ::testing::Values(FitnessCase{"Lowest", -5000.0f, 0.0f}, FitnessCase{"Middle", 0.0f, 0.5f},
                                           FitnessCase{"Highest", 5000.0f, 1.0f}),
                         testing::caseName);

// One individual on a drone of the genetic scene, as its manager makes it but not yet given
// genes.
struct Individual {
    // The order of the members matters: manager is built into world and ge is made from manager's
    // template, and members are initialised in the order they are declared. Both references point
    // into world and last as long as it does.
    testing::TestWorld world{engine::WorldOptions{.seed = 4}};
    GAmanager& manager = scenes::buildGeneticScene(world, {});
    geneticBehaviour& ge = *world.instantiate(manager.originalIndividual).getComponent<geneticBehaviour>();
};

TEST(geneticBehaviour, ItsDroneTemplateCarriesItDisabledAroundTheDefaultGains) {
    Individual i;
    EXPECT_FALSE(i.ge.enabled());
    EXPECT_EQ(i.ge.myVals, defaultGains());
    EXPECT_EQ(i.ge.valsAlphas.size(), kGainCount);
    EXPECT_TRUE(i.ge.fixedValues);
    EXPECT_TRUE(i.ge.hidebody);
}

TEST(geneticBehaviour, FitnessWeighsTheRouteMadeAgainstTheDistanceKept) {
    Individual i;
    i.ge.distanceMade = 100.0f;
    i.ge.accumulatedDistanceFromRoutePosition = 500.0f;
    EXPECT_EQ(i.ge.fitness(), (1500.0f - 100.0f + 5000.0f) / 10000.0f);
}

TEST(geneticBehaviour, CrossingCountsASonAndDrawsEachGeneBetweenTheParents) {
    Individual i;
    std::vector<float> other(kGainCount, 0.5f);
    const std::vector<float> child = i.ge.cross(other);
    EXPECT_EQ(i.ge.numberOfSonsCreated, 1.0f);
    ASSERT_EQ(child.size(), kGainCount);
    for (std::size_t g = 0; g < kGainCount; ++g) {
        const float mine = i.ge.myVals[g];
        // Each gene has its own alpha, so the widening is worked out gene by gene. A gene of 0.3
        // against 0.5 with alpha 0.5 gives r = 0.1 and a child within [0.2, 0.6].
        const float r = std::abs(mine - 0.5f) * i.ge.valsAlphas[g];
        EXPECT_GE(child[g], std::max(std::min(mine, 0.5f) - r, 0.0f) - 1e-6f) << g;
        EXPECT_LE(child[g], std::min(std::max(mine, 0.5f) + r, 1.0f) + 1e-6f) << g;
    }
}

TEST(geneticBehaviour, ANewbornTakesItsGenesOrAMutationOfThemAndFliesThem) {
    Individual i;
    std::vector<float> ks = defaultGains();
    ks[0] = 0.5f;
    i.ge.setKeys(ks, i.manager.waypointCircuit);
    ASSERT_EQ(i.ge.myVals.size(), kGainCount);
    for (std::size_t g = 0; g < kGainCount; ++g) {
        // A mutation reaches a fifth of alpha times the gene: 0.5 with an alpha of 0.5 moves by at
        // most 0.05. Both bounds count on genes that are not negative, since a negative one would
        // swap them.
        const float spread = ks[g] * i.ge.valsAlphas[g] / 5.0f;
        EXPECT_GE(i.ge.myVals[g], ks[g] - spread - 1e-7f) << g;
        EXPECT_LE(i.ge.myVals[g], std::min(ks[g] + spread, 1.0f) + 1e-7f) << g;
    }
    EXPECT_EQ(i.ge.yPID->kP, i.ge.myVals[0]);
    EXPECT_TRUE(i.ge.spawnedWaypoint);
}

TEST(geneticBehaviour, TheFirstGenerationStartsAroundMyValsOrAtRandom) {
    Individual around;
    // A copy, because setInitialKs overwrites myVals and the bounds below need the old genes.
    const std::vector<float> start = around.ge.myVals;
    around.ge.setInitialKs(around.manager.waypointCircuit);
    // With fixedValues set, a gene moves by at most twice alpha times its value, ten times the
    // reach of a newborn's mutation.
    for (std::size_t g = 0; g < kGainCount; ++g)
        EXPECT_LE(std::abs(around.ge.myVals[g] - start[g]),
                  std::abs(start[g] * around.ge.valsAlphas[g] * 2.0f) + 1e-7f);
    EXPECT_NE(around.ge.myVals, start);

    Individual random;
    random.ge.fixedValues = false;
    random.ge.setInitialKs(random.manager.waypointCircuit);
    ASSERT_EQ(random.ge.myVals.size(), kGainCount);
    EXPECT_TRUE(std::all_of(random.ge.myVals.begin(), random.ge.myVals.end(),
                            [](float gene) { return gene >= -1.0f && gene <= 1.0f; }));
    // A negative gene shows that the draw covers more than the 0 to 1 of crossing and mutation.
    EXPECT_TRUE(std::any_of(random.ge.myVals.begin(), random.ge.myVals.end(), [](float gene) { return gene < 0.0f; }));
}

TEST(geneticBehaviour, TheFirstGenerationFromASeedFileMovesEachGeneByAtMostItsChange) {
    Individual i;
    const std::vector<float> vals(kGainCount, 0.4f);
    std::vector<float> changes(kGainCount, 0.05f);
    // A change of 0 pins its gene, which must come out as exactly 0.4.
    changes[3] = 0.0f;
    i.ge.setInitialKs(i.manager.waypointCircuit, vals, changes);
    for (std::size_t g = 0; g < kGainCount; ++g)
        EXPECT_LE(std::abs(i.ge.myVals[g] - vals[g]), changes[g] + 1e-7f) << g;
    EXPECT_EQ(i.ge.myVals[3], 0.4f);
}

class GeneticLife : public testing::ScratchFolderTest {};

// The rules' kill is the end of a flight, whatever else that frame would have ended it for.
TEST_F(GeneticLife, ADroneKilledOnTheFrameItIsToReportIsNotScored) {
    GeneticRun run(root);
    run.frame();
    const std::vector<geneticBehaviour*> drones = run.drones();
    // Three ways to end on one frame: drone 0 is told to report and is killed, drone 1 is past its
    // lifetime and is killed, drone 2 is told to report and nothing else. A maxDistance of -1
    // brings the kill, since any distance is greater.
    drones[0]->fatherSayIHaveToSendMyData = true;
    drones[0]->maxDistance = -1.0f;
    drones[1]->age = drones[1]->lifeTime + 1.0f;
    drones[1]->maxDistance = -1.0f;
    drones[2]->fatherSayIHaveToSendMyData = true;
    const int told = drones[2]->getID();
    run.frame();
    ASSERT_EQ(run.manager.sons.size(), 1u);
    EXPECT_EQ(run.manager.sons[0].id, told);
    EXPECT_EQ(run.manager.fillIndx, 1);
    EXPECT_EQ(run.drones().size(), 27u) << "the two killed and the one told to report are gone";
}

}  // namespace
}  // namespace outpost::lab::tuning::test
