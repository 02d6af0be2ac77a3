// The twiddle search's manager: the trial cycle of a gene and the end of a pass, the skipping
// of negligible steps and the end of the search, how an experiment's drones add up, the growing
// experiment time, and the scenes and seed files it refuses. The drones of an experiment are
// left standing: each test tells the manager their results itself.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "LabDrone.hpp"
#include "LabFolderTest.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/twiddleManager.hpp"
#include "lab/tuning/twiddleSettings.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {
namespace {

// The fitness given to the first measure, so trial results above 1 are improvements and those at
// or below 1 are not.
constexpr float kBaseline = 1.0f;

// The tests follow the search through twiddleStep. At -2 the next twiddle() launches a measure of
// the current genes, at -1 it waits for that measure, at 0 it launches the trial of gene iPC, at 1
// it waits for the first trial and at 2 for the retry the other way. The call that judges a failed
// first trial launches the retry itself, while after other results the next launch takes another
// call.
class TwiddleManagerTest : public LabFolderTest {
protected:
    static scenes::TwiddleSceneOptions optionsOf(std::size_t circuits) {
        scenes::TwiddleSceneOptions options;
        options.circuits.resize(circuits);
        // Trials run a quarter second longer than the one before, so the first one after this
        // start lasts 3.25 seconds.
        options.startingTime = 3.0f;
        return options;
    }

    // The scene after its first frame: the first measure of the genes is under way.
    twiddleManager& build(const scenes::TwiddleSceneOptions& options = optionsOf(3)) {
        world.emplace(engine::WorldOptions{.seed = 1, .desktopFolder = root});
        twiddleManager& manager = scenes::buildTwiddleScene(*world, options);
        world->frames(1);
        return manager;
    }
    // Every drone of the running experiment ends of old age, the first carrying all of overall.
    static void finish(twiddleManager& manager, float overall) {
        // An experiment is complete when there is a result for each circuit in experiments. Giving
        // the others 0 makes the sum exactly overall, and old age keeps it from being scaled down.
        for (std::size_t k = 0; k < manager.experiments.size(); ++k)
            manager.setExperimentResult(k == 0 ? overall : 0.0f, true);
    }
    // The first measure gives kBaseline and the trial of the first gene to try is launched.
    static void measureAndStartTrial(twiddleManager& manager) {
        // The first twiddle() takes kBaseline as the best fitness and the second launches the
        // trial, which leaves twiddleStep at 1.
        finish(manager, kBaseline);
        manager.twiddle();
        manager.twiddle();
    }
    [[nodiscard]] int linesStartingWith(std::string_view prefix) const {
        int count = 0;
        for (const engine::LogLine& line : world->log().lines())
            count += line.text.starts_with(prefix) ? 1 : 0;
        return count;
    }
    [[nodiscard]] std::string lastLine() const { return world->log().lines().back().text; }

    std::optional<testing::TestWorld> world;
};

TEST_F(TwiddleManagerTest, StartsWithTheSceneScheduleTheTrendLogAndAFirstMeasure) {
    scenes::TwiddleSceneOptions options = optionsOf(3);
    options.startingTime = 1.0f;
    options.step = 0.5f;
    options.maxExpTime = 2.0f;
    twiddleManager& m = build(options);
    EXPECT_EQ(twiddleSettings::timelimit(), 1.0f);
    EXPECT_EQ(twiddleSettings::step(), 0.5f);
    EXPECT_EQ(twiddleSettings::maxTime(), 2.0f);
    ASSERT_TRUE(m.ds);
    EXPECT_EQ(m.ds->filename, "TwiddleTrend");
    EXPECT_EQ(m.ds->attributes, std::vector<std::string>{"overallFitness"});
    EXPECT_TRUE(world->logged("Launched experiment -1 "));
    EXPECT_TRUE(world->logged("Experiment 1 started"));
    EXPECT_EQ(m.twiddleStep, -1);
    EXPECT_EQ(m.transform().childCount(), 3);
    ASSERT_EQ(m.experimentSummaries().size(), 1u);
    EXPECT_EQ(m.experimentSummaries()[0].gene, -1);
    EXPECT_EQ(m.experimentSummaries()[0].seconds, 1.0f);

    m.twiddle();
    EXPECT_EQ(m.twiddleStep, -1) << "waits for its result";
    finish(m, 0.75f);
    m.twiddle();
    EXPECT_TRUE(world->logged("obteined results of exp -1, initial fitness [0.75]"));
    EXPECT_EQ(m.bestFitness, 0.75f);
    EXPECT_EQ(m.bestGenes(), m.myVals);
    EXPECT_EQ(m.twiddleStep, 0);
}

// One trial of one gene from launch to verdict. There is a second result just where the first one
// does not beat the best.
struct TrialCase {
    const char* name;
    int gene;                    // the gene under trial
    std::vector<float> results;  // of its experiments, against a best of kBaseline
    int stepsAdded;              // the gene ends at its value + this many steps
    float stepFactor;
    int experiments;  // started for the trial
    // -2, a new measure, follows when gene 23 ends on its retry; the other cases go on at 0.
    int nextStep;
    const char* lastLog;
};

class TwiddleTrialCycle : public TwiddleManagerTest, public ::testing::WithParamInterface<TrialCase> {};

TEST_P(TwiddleTrialCycle, MovesTheGeneScalesItsStepAndGoesOn) {
    const TrialCase& c = GetParam();
    twiddleManager& m = build();
    finish(m, kBaseline);
    m.twiddle();
    // Set between the measure and the launch, when no gene is under trial, so the next twiddle()
    // takes this gene.
    m.iPC = c.gene;
    const auto gene = static_cast<std::size_t>(c.gene);
    // Read before the launch, which already moves the gene by one step.
    const float value = m.myVals[gene];
    const float change = m.potencialChanges[gene];
    const int before = m.actualGeneration;
    m.twiddle();
    for (const float result : c.results) {
        finish(m, result);
        m.twiddle();
    }
    // The same float steps as the manager's: + change for the trial, - 2 * change for the retry, +
    // change to go back. Rounding can keep the last sum from being the old value exactly, so it is
    // repeated here for the exact comparison, and the check after it allows for the rounding.
    float expected = value + change;
    if (c.stepsAdded <= 0) expected += -2.0f * change;
    if (c.stepsAdded == 0) expected += change;
    EXPECT_EQ(m.myVals[gene], expected);
    EXPECT_FLOAT_EQ(m.myVals[gene], value + static_cast<float>(c.stepsAdded) * change);
    EXPECT_EQ(m.potencialChanges[gene], change * c.stepFactor);
    EXPECT_EQ(m.actualGeneration - before, c.experiments);
    // iPC moves on by one after a success and after a double failure alike, and past the last gene
    // it stands at 24 until the next call.
    EXPECT_EQ(m.iPC, c.gene + 1);
    EXPECT_EQ(m.twiddleStep, c.nextStep);
    EXPECT_EQ(lastLine(), c.lastLog);
    EXPECT_EQ(m.bestFitness, c.stepsAdded == 0 ? kBaseline : c.results.back());
}

// A result equal to the best is no improvement: 1 against 1 starts the retry, and a second 1
// shrinks the step to 0.9 of itself. The step grows by 1.1 after a success in either direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwiddleTrialCycle,
    ::testing::Values(
        TrialCase{"BetterAtOnce", 0, {2.0f}, 1, 1.1f, 1, 0, "IMPROVED  [2<->1]. increase & next iPC"},
        TrialCase{"BetterOnTheRetry", 0, {0.5f, 2.0f}, -1, 1.1f, 2, 0, "IMPROVED  [2<->1]. increase & next iPC"},
        TrialCase{
            "WorseTwice", 0, {0.5f, 0.25f}, 0, 0.9f, 2, 0, "no improvements  [0.25<->1]. reset changes & next iPC"},
        TrialCase{"EqualTwice", 4, {1.0f, 1.0f}, 0, 0.9f, 2, 0, "no improvements  [1<->1]. reset changes & next iPC"},
        TrialCase{"EqualThenBetter", 4, {1.0f, 1.5f}, -1, 1.1f, 2, 0, "IMPROVED  [1.5<->1]. increase & next iPC"},
        TrialCase{"LastGeneBetterAtOnce", 23, {2.0f}, 1, 1.1f, 1, 0, "IMPROVED  [2<->1]. increase & next iPC"},
        TrialCase{
            "LastGeneBetterOnTheRetry", 23, {0.5f, 2.0f}, -1, 1.1f, 2, -2, "IMPROVED  [2<->1]. increase & next iPC"},
        TrialCase{"LastGeneWorseTwice",
                  23,
                  {0.5f, 0.5f},
                  0,
                  0.9f,
                  2,
                  -2,
                  "no improvements  [0.5<->1]. reset changes & next iPC"}),
    testing::caseName);

TEST_F(TwiddleManagerTest, AFailedFirstTrialIsLoggedAndRepeatedTheOtherWay) {
    twiddleManager& m = build();
    measureAndStartTrial(m);
    finish(m, 0.5f);
    m.twiddle();
    EXPECT_TRUE(world->logged("no improvements  [0.5<->1]. revert & repeat experiment"));
    EXPECT_TRUE(world->logged("Experiment 3 started"));
    EXPECT_EQ(m.twiddleStep, 2);
}

TEST_F(TwiddleManagerTest, APassEndingOnAFirstSuccessGoesOnWithTheFirstGeneAndSavesItsStart) {
    twiddleManager& m = build();
    finish(m, kBaseline);
    m.twiddle();
    // Jumps to the last gene, so that one successful trial ends the pass.
    m.iPC = 23;
    m.twiddle();
    finish(m, 2.0f);
    m.twiddle();
    m.twiddle();
    EXPECT_EQ(world->log().count("Launched experiment -1 "), 1u);
    EXPECT_EQ(linesStartingWith("Saved Individual on file "), 1);
    EXPECT_TRUE(world->logged("Saved Individual on file 24"));
    // The save belongs to the start of the new pass, and the same call launches the trial of gene
    // 0: the measure was experiment 1, gene 23 was 2, this one is 3.
    EXPECT_EQ(lastLine(), "Experiment 3 started");
    EXPECT_EQ(m.iPC, 0);
    EXPECT_EQ(m.twiddleStep, 1);
}

TEST_F(TwiddleManagerTest, APassEndingOnARetryMeasuresTheGenesAnewAtTheCurrentTime) {
    twiddleManager& m = build();
    finish(m, kBaseline);
    m.twiddle();
    m.iPC = 23;
    m.twiddle();
    finish(m, 0.5f);
    m.twiddle();
    finish(m, 0.5f);
    m.twiddle();
    // Both directions have failed, so twiddleStep is back at -2 and this call launches a measure
    // instead of a trial.
    m.twiddle();
    EXPECT_EQ(world->log().count("Launched experiment -1 "), 2u);
    EXPECT_EQ(m.experimentSummaries().back().gene, -1);
    // One trial was started, so the time is 3 + 0.25. Neither the retry nor the new measure adds
    // to it.
    EXPECT_EQ(m.experimentSummaries().back().seconds, 3.25f);
    finish(m, 0.5f);
    m.twiddle();
    EXPECT_EQ(lastLine(), "obteined results of exp -1, initial fitness [0.5]");
    EXPECT_EQ(m.bestFitness, 0.5f) << "the new measure is the best to beat, even below the old";
}

// firstStep is the step of gene 0, and triedGene the gene whose trial comes first: 0 if that step
// counts, 1 if it is skipped.
struct SkipCase {
    const char* name;
    float firstStep;
    int triedGene;
};

class TwiddleNegligibleSteps : public TwiddleManagerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TwiddleNegligibleSteps, AreSkippedBelowOneMillionth) {
    scenes::TwiddleSceneOptions options = optionsOf(3);
    options.potencialChanges = std::vector<float>(kGainCount, 0.01f);
    options.potencialChanges[0] = GetParam().firstStep;
    twiddleManager& m = build(options);
    measureAndStartTrial(m);
    EXPECT_EQ(m.iPC, GetParam().triedGene);
    // A skipped gene starts no experiment and adds no time, so the first trial is experiment 2 at
    // 3.25 seconds whichever gene it is on.
    EXPECT_EQ(lastLine(), "Experiment 2 started");
    EXPECT_TRUE(world->logged("twiddle started on indx " + std::to_string(GetParam().triedGene) +
                              "; Experiments duration ->3.25"));
}

// A step of exactly one millionth is still tried, and the sign does not matter: -1e-06 counts like
// 1e-06.
INSTANTIATE_TEST_SUITE_P(Cases, TwiddleNegligibleSteps,
                         ::testing::Values(SkipCase{"HalfAMillionth", 5e-07f, 1}, SkipCase{"OneMillionth", 1e-06f, 0},
                                           SkipCase{"MinusOneMillionth", -1e-06f, 0}, SkipCase{"Zero", 0.0f, 1}),
                         testing::caseName);

struct EndCase {
    const char* name;
    std::vector<float> steps;
    bool ends;
};

class TwiddleSearchEnd : public TwiddleManagerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TwiddleSearchEnd, ComesWhenTheStepsAddUpToLessThanATenMillionthOrAreAllSkipped) {
    scenes::TwiddleSceneOptions options = optionsOf(3);
    options.potencialChanges = GetParam().steps;
    twiddleManager& m = build(options);
    world->frames(3);
    EXPECT_EQ(m.finished(), GetParam().ends);
    // build runs one frame and the test three more, which makes the four lines.
    EXPECT_EQ(world->log().count("Experiment finished"), GetParam().ends ? 4u : 0u) << "every frame";
    EXPECT_EQ(world->logged("Launched experiment -1 "), !GetParam().ends);
}

std::vector<float> oneStep(float first) {
    std::vector<float> steps(kGainCount, 0.0f);
    steps[5] = first;
    return steps;
}

// 24 steps of 4e-09 add up to 9.6e-08, below the ten-millionth. 24 of 5e-07 add up to 1.2e-05,
// well above it, and the search ends because they are all skipped. The -0.5 case needs sizes to be
// added, as a signed sum would be below the limit.
INSTANTIATE_TEST_SUITE_P(Cases, TwiddleSearchEnd,
                         ::testing::Values(EndCase{"AllZero", std::vector<float>(kGainCount, 0.0f), true},
                                           EndCase{"SumBelowATenMillionth", std::vector<float>(kGainCount, 4e-09f),
                                                   true},
                                           EndCase{"AllBelowAMillionth", std::vector<float>(kGainCount, 5e-07f), true},
                                           EndCase{"OneOfAMillionth", oneStep(1e-06f), false},
                                           EndCase{"OneNegative", oneStep(-0.5f), false}),
                         testing::caseName);

TEST_F(TwiddleManagerTest, ABatchSumsNaturalDeathsAndAFiftiethOfTheKilledAndLogsTheSum) {
    twiddleManager& m = build();
    m.setExperimentResult(0.5f, true);
    m.setExperimentResult(0.6f, true);
    EXPECT_FALSE(m.resObtained);
    EXPECT_EQ(m.expCounter, 2);
    m.setExperimentResult(0.5f, false);
    EXPECT_TRUE(m.resObtained);
    EXPECT_EQ(m.expCounter, 0);
    // 0.5 + 0.6 + 0.5 / 50 = 1.11, the third drone being the killed one.
    EXPECT_FLOAT_EQ(m.tmpFitness, 1.11f);
    const twiddleManager::ExperimentSummary& s = m.experimentSummaries().back();
    EXPECT_EQ(s.reported, 3);
    EXPECT_EQ(s.killed, 1);
    EXPECT_EQ(s.overallFitness, m.tmpFitness);
    ASSERT_TRUE(m.ds);
    EXPECT_EQ(m.ds->counter, 1);
    m.save = true;
    world->frames(1);
    EXPECT_EQ(text("TwiddleTrend.csv"), "overallFitness, \n" + engine::formatFloat(m.tmpFitness) + ", \n");
    EXPECT_EQ(engine::formatFloat(m.tmpFitness), "1.11");

    m.setExperimentResult(0.25f, true);
    EXPECT_EQ(m.tmpFitness, 0.25f) << "the next batch starts from 0";
}

// A NaN or a plus infinity that became the best fitness could never be beaten: no number is
// greater than infinity, and a comparison with NaN is false.
struct SpoiltCase {
    const char* name;
    float fitness;
    bool naturalDeath;
};

class TwiddleSpoiltFitness : public TwiddleManagerTest, public ::testing::WithParamInterface<SpoiltCase> {};

TEST_P(TwiddleSpoiltFitness, CountsAsAKilledDronesZeroAndNeverReachesAComparison) {
    twiddleManager& m = build();
    m.setExperimentResult(0.5f, true);
    m.setExperimentResult(GetParam().fitness, GetParam().naturalDeath);
    m.setExperimentResult(0.25f, true);
    // 0.5 + 0 + 0.25. These fractions have exact binary forms, so the comparison can be exact.
    EXPECT_EQ(m.tmpFitness, 0.75f);
    EXPECT_EQ(m.experimentSummaries().back().killed, 1);
    EXPECT_EQ(linesStartingWith("twiddleManager: a drone's fitness "), 1);
    m.twiddle();
    EXPECT_EQ(m.bestFitness, 0.75f);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, TwiddleSpoiltFitness,
                         ::testing::Values(SpoiltCase{"NaNOfOldAge", kNaN, true},
                                           SpoiltCase{"InfinityOfOldAge", kInf, true},
                                           SpoiltCase{"MinusInfinityKilled", -kInf, false}),
                         testing::caseName);

TEST_F(TwiddleManagerTest, EveryTrialRunsAQuarterSecondLongerUpToThirtySecondsAfter108Trials) {
    twiddleManager& m = build(optionsOf(1));
    finish(m, kBaseline);
    m.twiddle();
    // 3 + 0.25 * 108 = 30, so the trials go four past the limit to show that the time stays at 30.
    for (int trial = 1; trial <= 112; ++trial) {
        m.twiddle();
        // Every result beats the last by 1, so there is no retry and a trial takes one launch and
        // one verdict.
        finish(m, kBaseline + static_cast<float>(trial));
        m.twiddle();
        EXPECT_EQ(m.actualTime, std::min(3.0f + 0.25f * static_cast<float>(trial), 30.0f)) << "trial " << trial;
        EXPECT_EQ(m.experimentSummaries().back().seconds, m.actualTime);
    }
    EXPECT_TRUE(world->logged("twiddle started on indx 0; Experiments duration ->3.25"));
    // 23 genes a pass, the one with no step skipped: the 108th trial is on gene 15.
    EXPECT_TRUE(world->logged("twiddle started on indx 14; Experiments duration ->29.75"));
    // 108 = 4 * 23 + 16, so this is the sixteenth gene tried in the fifth pass, index 15, and the
    // skipped gene lies after it.
    EXPECT_TRUE(world->logged("twiddle started on indx 15; Experiments duration ->30"));
    EXPECT_EQ(m.experimentSummaries().size(), 113u) << "every success goes on without a second experiment";
}

TEST_F(TwiddleManagerTest, AnExperimentsDronesStartSeventyFiveApartAlongZWithTheCurrentGenes) {
    twiddleManager& m = build();
    ASSERT_EQ(m.transform().childCount(), 3);
    for (int k = 0; k < 3; ++k) {
        engine::GameObject& drone = m.transform().child(k).gameObject();
        // The k-th drone stands 75 * k along z from the manager, so the three are at 0, 75 and
        // 150.
        const engine::Vec3 expected =
            m.transform().position() + engine::Vec3{0.0f, 0.0f, 75.0f * static_cast<float>(k)};
        EXPECT_EQ(drone.transform().position(), expected);
        expectCarries(*drone.getComponent<flight::droneMovementController>(), m.myVals);
    }
}

TEST_F(TwiddleManagerTest, ASceneWithoutCircuitsIsRefusedAtStart) {
    twiddleManager& m = build(optionsOf(0));
    world->frames(2);
    EXPECT_TRUE(m.failed());
    EXPECT_TRUE(world->logged("twiddleManager: no circuit templates in experiments; the search does not start"));
    EXPECT_FALSE(world->logged("Launched experiment -1 "));
    EXPECT_FALSE(world->logged("Experiment finished"));
}

TEST_F(TwiddleManagerTest, SceneGenesOfAnotherLengthAreRefusedAtStart) {
    scenes::TwiddleSceneOptions options = optionsOf(3);
    options.myVals = std::vector<float>(23, 0.5f);
    twiddleManager& m = build(options);
    EXPECT_TRUE(m.failed());
    EXPECT_TRUE(world->logged(
        "twiddleManager: the scene's genes and steps are 23 and 23 values, a tuning needs 24 of each; the search does "
        "not start"));
    EXPECT_EQ(m.transform().childCount(), 0);
}

// Builds the three lines of a seed file, names, genes and steps, with a comma and a space after
// each item. The genes run from 0.5 up by 1, so 24 of them end at 23.5 and a gene read into the
// wrong place would show. The steps are all 0.25.
std::string seedFile(std::size_t genes) {
    std::string header;
    std::string values;
    std::string steps;
    for (std::size_t i = 0; i < genes; ++i) {
        header += "Attr" + std::to_string(i + 1) + ", ";
        values += engine::formatFloat(0.5f + static_cast<float>(i)) + ", ";
        steps += engine::formatFloat(0.25f) + ", ";
    }
    return header + "\n" + values + "\n" + steps + "\n";
}

struct SeedCase {
    const char* name;
    std::optional<std::size_t> genes;  // none: no file
    const char* refusal;
};

class TwiddleSeedFile : public TwiddleManagerTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(TwiddleSeedFile, ThatIsMissingOrNoTuningIsRefusedAtStart) {
    if (GetParam().genes) put("twiddle/seed.csv", seedFile(*GetParam().genes));
    scenes::TwiddleSceneOptions options = optionsOf(3);
    options.readFile = true;
    // The bare name is enough: the manager looks for it as twiddle/seed.csv in the desktop folder.
    options.PathFileToRead = "seed";
    twiddleManager& m = build(options);
    world->frames(2);
    EXPECT_TRUE(m.failed());
    EXPECT_TRUE(world->logged(GetParam().refusal));
    EXPECT_FALSE(world->logged("Launched experiment -1 "));
    // With 23 or 25 genes the file exists and is still not reported as read, because its lengths
    // are refused first.
    EXPECT_FALSE(world->logged("file readed"));
    EXPECT_EQ(m.myVals, defaultGains()) << "the scene's genes are left alone";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwiddleSeedFile,
    ::testing::Values(SeedCase{"Missing", std::nullopt, "Check the filename"},
                      SeedCase{"TwentyThreeGenes", 23,
                               "twiddleManager: the seed file's genes and steps are 23 and 23 values, a tuning needs "
                               "24 of each; the search does not start"},
                      SeedCase{"TwentyFiveGenes", 25,
                               "twiddleManager: the seed file's genes and steps are 25 and 25 values, a tuning needs "
                               "24 of each; the search does not start"}),
    testing::caseName);

TEST_F(TwiddleManagerTest, ASeedFileGivesTheGenesAndStepsAndTheSearchStartsOnTheNextFrame) {
    put("twiddle/seed.csv", seedFile(kGainCount));
    scenes::TwiddleSceneOptions options = optionsOf(3);
    options.readFile = true;
    options.PathFileToRead = "seed";
    twiddleManager& m = build(options);
    EXPECT_TRUE(world->logged("file readed"));
    EXPECT_FALSE(world->logged("Launched experiment -1 ")) << "nothing else on the frame of the reading";
    // Cleared by the reading, so the next frame goes on to the search instead of reading again.
    EXPECT_FALSE(m.readFile);
    EXPECT_EQ(m.myVals.front(), 0.5f);
    EXPECT_EQ(m.myVals.back(), 23.5f);
    EXPECT_EQ(m.potencialChanges, std::vector<float>(kGainCount, 0.25f));
    // The genes have changed, so the search stands at -2 and measures them before any trial.
    EXPECT_EQ(m.twiddleStep, -2);
    EXPECT_EQ(m.iPC, 0);
    world->frames(1);
    EXPECT_TRUE(world->logged("Launched experiment -1 "));
    EXPECT_FALSE(m.failed());
}

TEST_F(TwiddleManagerTest, ASnapshotHoldsTheGenesThenTheStepsUnderTheBestFitness) {
    twiddleManager& m = build();
    // Best fitness, folder and index make up the file's name: 0.6, runs and 2 give runs/Stat2.fit
    // #0.6#.csv.
    m.bestFitness = 0.6f;
    m.folder = "runs";
    m.indxSaving = 2;
    const std::vector<float> genes = defaultGains();
    const std::vector<float> steps(kGainCount, 6.129676e-05f);
    m.SaveStats(genes, steps);
    std::string expected;
    for (std::size_t i = 1; i <= kGainCount; ++i)
        expected += "Attr" + std::to_string(i) + ", ";
    expected += "\n";
    for (const float g : genes)
        expected += engine::formatFloat(g) + ", ";
    expected += "\n";
    for (std::size_t i = 0; i < kGainCount; ++i)
        expected += "6.129676E-05, ";
    expected += "\n";
    EXPECT_EQ(text("runs/Stat2.fit #0.6#.csv"), expected);
    // The index moves on so that the next snapshot gets a new name and does not replace this one.
    EXPECT_EQ(m.indxSaving, 3);
}

}  // namespace
}  // namespace outpost::lab::tuning::test
