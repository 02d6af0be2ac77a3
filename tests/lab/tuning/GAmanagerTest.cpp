// The genetic algorithm's manager: the lifetime schedule, the birth list, the elite and its
// snapshots, breeding from few reporters, and the runs that would have stopped it or looped
// for ever: no reporter, a capped single parent, a fitness that is no number, a bad seed file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GeneticRun.hpp"
#include "engine/core/NumberText.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/dataSaver.hpp"
#include "support/CaseNames.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::lab::tuning::test {
namespace {

using engine::Vec3;
using Son = GAmanager::Son;

// A real genetic scene is started in a scratch folder, and its manager is then driven in one of
// two ways. Some tests let frames run, so that drones report or are killed; others forge reports
// and walk the manager through its steps by hand. By hand, steps 0 to 2 sort the reports, reinject
// the elite and save it, step 3 breeds, step 4 raises the lifetime and step 5 gives birth, after
// which the step is -1 again. started() has to come first, since the other helpers use the run it
// creates.
class GAmanagerTest : public testing::ScratchFolderTest {
protected:
    // A scene whose first generation has been made on the first frame.
    GeneticRun& started(const scenes::GeneticSceneOptions& options = {}) {
        run.emplace(root, options);
        run->frame();
        return *run;
    }
    // Reports made by hand: the manager then runs its steps from 0 on call by call.
    void report(int id, float fitness, float gene) {
        // The three members move together: entry k of sons and of fitnesses is the same report,
        // and fillIndx counts them. All genes get one value, so a vector met later shows whose it
        // is.
        GAmanager& m = run->manager;
        m.sons.push_back(
            {id, fitness, std::vector<float>(kGainCount, gene), std::vector<float>(kGainCount, 0.1f), 0.0f});
        m.fitnesses.push_back(fitness);
        ++m.fillIndx;
    }
    void runSteps(int from, int to) {
        // The step named by to is not run itself. It must be one the manager reaches from here, as
        // the loop has no other end.
        run->manager.step = from;
        while (run->manager.step != to)
            run->manager.update();
    }

    std::optional<GeneticRun> run;
};

struct ScheduleCase {
    const char* name;
    int generationsEnded;
    float timelimit;
    float timeStepLevel;
};

// GAmanagerTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LifetimeSchedule : public GAmanagerTest, public ::testing::WithParamInterface<ScheduleCase> {};

// The expected limits are the old timeStepLevel times the new level, after which timeStepLevel
// grows by 0.25: 20 * 2 = 40, 20.25 * 3 = 60.75, 20.5 * 4 = 82. Generation 100 is the twentieth
// rise, where 24.75 * 21 would be far above 240; the cap holds the limit but not timeStepLevel,
// which has reached 25.
TEST_P(LifetimeSchedule, RisesEveryFifthGenerationUpToTheCap) {
    const ScheduleCase& c = GetParam();
    GAmanager& m = started().manager;
    for (int g = 1; g <= c.generationsEnded; ++g) {
        // Set by hand because step 5, which is not run here, is what leads to the next generation.
        m.actGeneration = g;
        runSteps(4, 5);
    }
    EXPECT_EQ(GeneticSettings::timelimit(), c.timelimit);
    EXPECT_EQ(m.timeStepLevel, c.timeStepLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifetimeSchedule,
    ::testing::Values(ScheduleCase{"Four", 4, 20.0f, 20.0f}, ScheduleCase{"Five", 5, 40.0f, 20.25f},
                      ScheduleCase{"Nine", 9, 40.0f, 20.25f}, ScheduleCase{"Ten", 10, 60.75f, 20.5f},
                      ScheduleCase{"Fifteen", 15, 82.0f, 20.75f}, ScheduleCase{"CappedAt240", 100, 240.0f, 25.0f}),
    testing::caseName);

TEST_F(GAmanagerTest, NoGenerationsPerLevelMeansNoLevels) {
    GAmanager& m = started().manager;
    // Zero cannot serve as a divisor, so it has to mean that the level stays at 1. Twenty
    // generations would otherwise have brought four rises.
    m.generationsEachLevel = 0;
    for (int g = 1; g <= 20; ++g) {
        m.actGeneration = g;
        runSteps(4, 5);
    }
    EXPECT_EQ(GeneticSettings::timelimit(), 20.0f);
    EXPECT_EQ(m.actualLevel, 1);
}

TEST_F(GAmanagerTest, TheBirthListIsFullAtTheThirtyThirdVector) {
    GAmanager& m = started().manager;
    const std::vector<float> genes(kGainCount, 0.5f);
    // Both sides of the limit are checked: 32 vectors leave the flag down, the next one raises it.
    for (int k = 1; k <= 32; ++k)
        m.storeSons(genes);
    EXPECT_FALSE(m.hasReachedMaximum);
    m.storeSons(genes);
    EXPECT_TRUE(m.hasReachedMaximum);
    EXPECT_EQ(m.ksList.size(), 33u);
}

TEST_F(GAmanagerTest, TheFirstGenerationIsLaidOutInRowsOfFive) {
    scenes::GeneticSceneOptions options;
    options.nextPosition = {1.0f, 3.0f, 2.0f};
    GAmanager& m = started(options).manager;
    ASSERT_EQ(run->drones().size(), 30u);
    for (int k = 0; k < 30; ++k) {
        // Columns run along x and rows along negative z. For k = 7 that is column 2 of row 1: x =
        // 1 + 10 = 11, z = 2 - 5 = -3.
        const Vec3 expected{1.0f + 5.0f * static_cast<float>(k % 5), 3.0f, 2.0f - 5.0f * static_cast<float>(k / 5)};
        EXPECT_EQ(m.population[static_cast<std::size_t>(k)]->transform().position(), expected) << k;
    }
    // Laying out the rows must leave the start position unchanged, or the next generation would
    // begin somewhere else.
    EXPECT_EQ(m.nextPosition, options.nextPosition);
    EXPECT_EQ(m.actGeneration, 1);
    EXPECT_EQ(m.step, -1);
}

TEST_F(GAmanagerTest, TheEliteIsReinjectedFromTheFifthBestToTheBestAndSavedInThatOrder) {
    GAmanager& m = started().manager;
    m.actGeneration = 3;
    // Seven reports in mixed order, so sorting matters and two of them, 0.1 and 0.2, miss the
    // elite of five. Each gene is half the fitness.
    const float fitness[] = {0.3f, 0.9f, 0.1f, 0.5f, 0.7f, 0.2f, 0.8f};
    for (int k = 0; k < 7; ++k)
        report(100 + k, fitness[k], fitness[k] / 2.0f);
    // Stops before step 3, so the birth list holds the elite and no children yet.
    runSteps(0, 3);
    ASSERT_EQ(m.bestIndividual.size(), 7u);
    EXPECT_EQ(m.bestIndividual.front().fitness, 0.1f);
    EXPECT_EQ(m.bestIndividual.back().fitness, 0.9f);
    ASSERT_EQ(m.ksList.size(), 5u);
    const float elite[] = {0.3f, 0.5f, 0.7f, 0.8f, 0.9f};
    for (int k = 0; k < 5; ++k) {
        // Each vector goes in at the front, worst of the elite first: 0.3 is pushed back to index
        // 4 and 0.9 ends at index 0. The files are numbered in the order of insertion, so Stat0 is
        // 0.3 and Stat4 is 0.9.
        EXPECT_EQ(m.ksList[static_cast<std::size_t>(4 - k)].front(), elite[k] / 2.0f) << "the best at the front";
        const std::string name =
            "genetic/Stat" + std::to_string(k) + ".gen 3.fit #" + engine::formatFloat(elite[k]) + "#.csv";
        EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
    }
    EXPECT_EQ(run->logCount("generatedReinjectedSon"), 5u);
    // The fitness takes the first column, so the 24 genes are named Attr2 to Attr25.
    std::string header = "fitness, ";
    std::string row = "0.9, ";
    for (int i = 2; i <= 25; ++i) {
        header += "Attr" + std::to_string(i) + ", ";
        row += "0.45, ";
    }
    EXPECT_EQ(run->file("genetic/Stat4.gen 3.fit #0.9#.csv"), header + "\n" + row + "\n");
}

TEST_F(GAmanagerTest, WithoutAFolderTheSnapshotsGoStraightIntoTheDesktopFolder) {
    scenes::GeneticSceneOptions options;
    options.folder.clear();
    started(options);
    report(1, 0.5f, 0.25f);
    runSteps(0, 3);
    EXPECT_TRUE(std::filesystem::exists(root / "Stat0.gen 1.fit #0.5#.csv"));
}

TEST_F(GAmanagerTest, TwoReportersAreBothEliteAndBreedOnlyWithEachOther) {
    GAmanager& m = started().manager;
    report(7, 0.4f, 0.2f);
    report(9, 0.6f, 0.6f);
    runSteps(0, 4);
    EXPECT_EQ(m.bestIndividual.size(), 2u);
    EXPECT_EQ(run->logCount("generatedReinjectedSon"), 2u);
    // The list is full at 33 and the elite takes two places, which leaves 31 for children.
    EXPECT_EQ(run->logCount("generatedNewSon"), 31u);
    ASSERT_EQ(m.ksList.size(), 33u);
    // Children are put in front of the elite, so the two parents have moved to the end, the better
    // one first.
    EXPECT_EQ(m.ksList[31], std::vector<float>(kGainCount, 0.6f));
    EXPECT_EQ(m.ksList[32], std::vector<float>(kGainCount, 0.2f));
    for (std::size_t k = 0; k < 31; ++k) {
        const std::vector<float>& child = m.ksList[k];
        // A child's gene may lie outside its parents' by a tenth of the gap between them: the gap
        // is 0.4, so 0.2 to 0.6 widens to 0.16 to 0.64.
        EXPECT_TRUE(std::all_of(child.begin(), child.end(), [](float g) { return g >= 0.16f && g <= 0.64f; }));
        // Crossing a reporter with itself has no gap and gives an exact copy, so a child equal to
        // a parent would give such a crossing away.
        EXPECT_NE(child, std::vector<float>(kGainCount, 0.2f)) << "never crossed with itself";
        EXPECT_NE(child, std::vector<float>(kGainCount, 0.6f)) << "never crossed with itself";
    }
    EXPECT_EQ(m.survivedSons[0].numberOfSonsCreated + m.survivedSons[1].numberOfSonsCreated, 31.0f);
}

TEST_F(GAmanagerTest, OneReporterIsCrossedWithItselfUntilItMayFatherNoMore) {
    GAmanager& m = started().manager;
    report(5, 0.5f, 0.3f);
    runSteps(0, 4);
    EXPECT_EQ(m.bestIndividual.size(), 1u);
    EXPECT_EQ(run->logCount("generatedNewSon"), 30u);
    // The limit of 30 sons per father ends the breeding here, before the list is full: one elite
    // vector and 30 children make 31. Without that way out the step would wait for a 33rd vector
    // for ever.
    EXPECT_EQ(m.survivedSons[0].numberOfSonsCreated, 30.0f);
    ASSERT_EQ(m.ksList.size(), 31u);
    for (const std::vector<float>& child : m.ksList)
        EXPECT_EQ(child, std::vector<float>(kGainCount, 0.3f));
    EXPECT_EQ(run->logCount("no reporter may father more sons: the birth list holds 31 genes"), 1u);
}

TEST_F(GAmanagerTest, WithoutReportersTheNextGenerationIsBornFromWhatTheBirthListHolds) {
    GAmanager& m = started().manager;
    for (const float gene : {0.1f, 0.2f, 0.3f})
        m.storeSons(std::vector<float>(kGainCount, gene));
    // No report was made, so the three stored vectors are all there is to be born from.
    runSteps(0, 5);
    EXPECT_EQ(run->logCount("no son reported: the next generation is born from the 3 genes left in the birth list"),
              1u);
    // This call runs step 5, the birth: it uses up the list, and the generation is as small as the
    // list was.
    m.update();
    EXPECT_EQ(m.step, -1);
    EXPECT_EQ(m.nOfSonsAlive, 3);
    EXPECT_TRUE(m.ksList.empty());
    EXPECT_EQ(m.actGeneration, 2);
}

TEST_F(GAmanagerTest, WhenEveryoneIsKilledAndTheBirthListIsEmptyTheNextGenerationIsMadeAsTheFirstWas) {
    scenes::GeneticSceneOptions options;
    options.startBelowFirstMarker = 20.0f;  // beyond the kill distance from the start
    GeneticRun& r = started(options);
    ASSERT_TRUE(r.runUntilStep(5));
    r.frame();
    r.frame();
    ASSERT_EQ(r.manager.step, -1);
    EXPECT_EQ(r.manager.nOfSonsAlive, 30);
    EXPECT_EQ(r.logCount("no son reported and the birth list is empty: the next generation is made as the first was"),
              1u);
    // The summary is of the generation that died. With no report there is no best, which is why it
    // is tested for being empty.
    ASSERT_EQ(r.manager.generations().size(), 1u);
    const GAmanager::GenerationSummary& g = r.manager.generations()[0];
    EXPECT_EQ(g.killed, 30);
    EXPECT_EQ(g.reported, 0);
    EXPECT_FALSE(g.best);
    // Fresh genes lie within a fifth of the default gain on either side, so a gain of 0.5 may
    // become 0.4 to 0.6. The small margin is for float rounding.
    for (const geneticBehaviour* ge : r.drones()) {
        for (std::size_t i = 0; i < kGainCount; ++i)
            EXPECT_LE(std::abs(ge->myVals[i] - defaultGains()[i]), std::abs(defaultGains()[i] * 0.2f) + 1e-7f);
    }
}

TEST_F(GAmanagerTest, AFitnessThatIsNoNumberCountsAsKilledAndIsNeitherReportedNorLogged) {
    GAmanager& m = started().manager;
    const std::vector<geneticBehaviour*> drones = run->drones();
    // Three cases at once: drone 0 is told to report but has a fitness that is not a number, drone
    // 1 reports normally, and drone 2 is handed over directly with an infinite distance.
    drones[0]->accumulatedDistanceFromRoutePosition = std::numeric_limits<float>::quiet_NaN();
    drones[0]->fatherSayIHaveToSendMyData = true;
    drones[1]->fatherSayIHaveToSendMyData = true;
    drones[2]->distanceMade = std::numeric_limits<float>::infinity();
    m.storeDataAboutIndividualLife(drones[2]);
    EXPECT_EQ(m.fillIndx, 0);
    // Read before the frame, because the drone is gone once it has reported.
    const int told = drones[1]->getID();
    run->frame();
    EXPECT_EQ(m.fillIndx, 1);
    ASSERT_EQ(m.sons.size(), 1u);
    EXPECT_EQ(m.sons[0].id, told);
    EXPECT_EQ(m.ds->counter, 1);
    EXPECT_EQ(run->drones().size(), 27u) << "the two told to report and the one killed are gone";
}

TEST_F(GAmanagerTest, ReportsOutliveTheirDrones) {
    GAmanager& m = started().manager;
    // All thirty report in the same frame. What the manager keeps must be copies, since breeding
    // below runs when no drone is left.
    for (geneticBehaviour* ge : run->drones())
        ge->fatherSayIHaveToSendMyData = true;
    run->frame();
    run->frame();
    EXPECT_TRUE(run->drones().empty());
    ASSERT_EQ(m.sons.size(), 30u);
    for (std::size_t k = 0; k < m.sons.size(); ++k) {
        // Ids start at 1 and the reports arrive in the order of the ids.
        EXPECT_EQ(m.sons[k].id, static_cast<int>(k) + 1);
        EXPECT_EQ(m.sons[k].genes.size(), kGainCount);
        EXPECT_EQ(m.sons[k].fitness, m.fitnesses[k]);
    }
    runSteps(0, 4);
    EXPECT_EQ(m.ksList.size(), 33u);
}

struct SeedCase {
    const char* name;
    int genes;  // 0: no file
};

class SeedFile : public GAmanagerTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedFile, OtherThanAGainVectorIsRefusedAtStart) {
    if (GetParam().genes > 0) {
        engine::Log log;
        const engine::DesktopFolder desktop(root, log);
        dataSaver saver(desktop, R"(genetic\seed)",
                        std::vector<std::string>(static_cast<std::size_t>(GetParam().genes), "g"));
        saver.addLine(std::vector<float>(kGainCount, 0.4f));
        // The first row is the centre of the genes and the second how far they may stray from it,
        // hence the bounds of 0.39 and 0.41 below.
        saver.addLine(std::vector<float>(kGainCount, 0.01f));
        ASSERT_TRUE(saver.saveOnFile());
    }
    scenes::GeneticSceneOptions options;
    options.readFile = true;
    options.PathFileToRead = "seed";
    GeneticRun& r = started(options);
    // A missing file counts as refused too, since its case has 0 genes.
    const bool refused = GetParam().genes != static_cast<int>(kGainCount);
    EXPECT_EQ(r.manager.failed(), refused);
    EXPECT_EQ(r.logCount("Check the filename"), refused ? 1u : 0u);
    EXPECT_EQ(r.drones().size(), refused ? 0u : 30u);
    // Half a second more of frames, so that a cycle started late by a refused run would show.
    for (int k = 0; k < 30; ++k)
        r.frame();
    EXPECT_EQ(r.manager.step, refused ? -2 : -1) << "a refused run never starts its cycle";
    if (refused) {
        EXPECT_TRUE(r.logged(" passed - ").empty());
    }
    // A refused run has no drones, so this loop checks something only for the accepted file.
    for (const geneticBehaviour* ge : r.drones()) {
        for (const float gene : ge->myVals) {
            EXPECT_GE(gene, 0.39f);
            EXPECT_LE(gene, 0.41f);
        }
    }
}

// 23 and 25 stand on either side of the right count of 24.
INSTANTIATE_TEST_SUITE_P(Cases, SeedFile,
                         ::testing::Values(SeedCase{"Missing", 0}, SeedCase{"TwentyThreeGenes", 23},
                                           SeedCase{"TwentyFiveGenes", 25}, SeedCase{"AGainVector", 24}),
                         testing::caseName);

}  // namespace
}  // namespace outpost::lab::tuning::test
