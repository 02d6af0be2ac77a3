// One generation of the genetic algorithm end to end through its scene, with a shorter
// lifetime: its steps and log lines, the "geneticData" log and the elite snapshots byte for
// byte, the next generation's births, and the same run twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/NumberText.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/GeneticRun.hpp"
#include "support/Fnv1a.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::lab::scenes {
namespace {

using tuning::GAmanager;
using tuning::test::GeneticRun;

// The step log checked below spells this value out as "duration:4", so a change here needs that
// text changed too.
constexpr float kLifetime = 4.0f;

// Puts the separator after every field, the last one included: "lifetime" and "fitness" give
// "lifetime, fitness, " and then the newline. The files are compared byte for byte, so the
// trailing comma and space matter.
std::string line(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& f : fields)
        text += f + ", ";
    return text + "\n";
}

class GeneticScene : public testing::ScratchFolderTest {};

TEST_F(GeneticScene, TheCircuitCopyPutsTheFirstMarkerThreeMetresAboveTheDrone) {
    const std::vector<engine::Vec3> offsets = individualCircuitOffsets({});
    const std::vector<engine::Vec3> markers = defaultCircuitMarkers();
    ASSERT_EQ(offsets.size(), markers.size());
    // The offsets are relative to a drone at the origin once kCircuitOffset is added, which puts
    // the first one at (0, 3, 0).
    EXPECT_EQ(offsets.front() + tuning::OptimizationBehaviour::kCircuitOffset, (engine::Vec3{0.0f, 3.0f, 0.0f}));
    // Compares differences from the first marker, so a shift of the whole circuit passes while any
    // change to its shape fails. It starts at 1 because entry 0 would compare zero with zero.
    for (std::size_t k = 1; k < markers.size(); ++k)
        EXPECT_EQ(offsets[k] - offsets[0], markers[k] - markers[0]) << "the circuit keeps its shape";
}

TEST_F(GeneticScene, ItsDronesPassThroughOneAnother) {
    GeneticRun run(root);
    engine::GameObject& a = run.world.instantiate(run.manager.originalIndividual, {0.0f, 3.0f, 0.0f});
    engine::GameObject& b = run.world.instantiate(run.manager.originalIndividual, {0.3f, 3.0f, 0.0f});
    for (int k = 0; k < 30; ++k)
        run.frame();
    // They start 0.3 apart in x at the same height. A collision would drive them apart within the
    // 30 frames, while the 0.02 tolerance leaves room for small drift in flight.
    const engine::Vec3 apart = b.transform().position() - a.transform().position();
    EXPECT_NEAR(apart.magnitude(), 0.3f, 0.02f) << "two drones half inside each other are not pushed apart";
}

TEST_F(GeneticScene, OneGenerationLivesReportsIsBredAndSavedAndTheNextIsBorn) {
    GeneticRun run(root);
    // Set before the first frame is run, so that the first generation lives by the short limit.
    tuning::GeneticSettings::timelimit.in(run.world) = kLifetime;
    ASSERT_TRUE(run.runUntilStep(0));
    GAmanager& m = run.manager;
    // A copy, not a reference: the manager runs on through breeding and birth below, and the
    // expected files and figures are worked out from the reports as they stood at this step.
    const std::vector<GAmanager::Son> reports = m.sons;
    // Five elites are taken from the end of the sorted reports below, so fewer than five would
    // make that index wrap around.
    ASSERT_GT(reports.size(), 5u);
    // Switched on before the manager is run on to step 5, because the elite snapshots are expected
    // on disk afterwards.
    m.save = true;
    ASSERT_TRUE(run.runUntilStep(5));
    run.frame();
    EXPECT_EQ(run.drones().size(), 20u) << "twenty born a frame";
    // Thirty are born at twenty a frame, so the second frame brings the remaining ten and the step
    // returns to -1.
    run.frame();
    ASSERT_EQ(m.step, -1);

    const std::vector<std::string> steps = run.logged(" passed - ");
    // Steps -1 to 5 log one line each, which makes seven. The assertion also guards the indexing
    // and the begin() + 1 below.
    ASSERT_EQ(steps.size(), 7u);
    // The first step can end in two ways, with every son reporting or with most of them dead, and
    // either is accepted. The remaining six lines are fixed and compared in order.
    EXPECT_TRUE(steps[0] == "-1 passed - All sons have lived until their limit and sent the data -" ||
                steps[0] == "-1 passed - most of the sons died, saved the most adapted to the experiment -");
    EXPECT_EQ(std::vector<std::string>(steps.begin() + 1, steps.end()),
              (std::vector<std::string>{"0 passed - Sons are stored and sorted -",
                                        "1 passed - best sons have been selected -",
                                        "2 passed - elité sons have been reinjected in the birth-list and saved -",
                                        "3 passed - the rest of the population has been queued in the birth-list -",
                                        "4 passed - inizialized variables and setted time -",
                                        "5 passed - new population has been generated. Next experiment duration:4 -"}));
    EXPECT_EQ(run.logCount("generatedReinjectedSon"), 5u);
    // 5 reinjected and 28 new make 33 queued sons. Thirty of them are born, which leaves the 3
    // expected in ksList further down.
    EXPECT_EQ(run.logCount("generatedNewSon"), 28u);

    // The log of every reporter's life, in report order.
    float age = 0.0f;  // summed frame by frame up to the first frame past the lifetime
    // Adds 1/60 in float, frame by frame, so that the rounding builds up as it does in the run.
    // The text of this sum has to match the file exactly, and the lifetime itself would not do.
    // The comparison is strict: a sum equal to the lifetime takes one more frame.
    while (!(age > kLifetime))
        age += 1.0f / 60.0f;
    std::string data = line({"lifetime", "fitness"});
    for (const GAmanager::Son& son : reports)
        data += line({engine::formatFloat(age), engine::formatFloat(son.fitness)});
    EXPECT_EQ(run.file("geneticData.csv"), data);

    // The five best, from the fifth best to the best.
    std::vector<GAmanager::Son> sorted = reports;
    // Ascending, so the best ends up last. The sort is stable, so sons of equal fitness keep their
    // report order and the choice of elites stays determined.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.fitness < b.fitness; });
    std::vector<std::string> header{"fitness"};
    // Fitness is the first column, so the numbering of the rest begins at 2 and gives 24 further
    // columns, Attr2 to Attr25.
    for (int i = 2; i <= 25; ++i)
        header.push_back("Attr" + std::to_string(i));
    for (std::size_t k = 0; k < 5; ++k) {
        // With 30 reports, k = 0 picks index 25, the fifth best, and k = 4 picks index 29, the
        // best.
        const GAmanager::Son& elite = sorted[sorted.size() - 5 + k];
        std::vector<std::string> row{engine::formatFloat(elite.fitness)};
        for (const float gene : elite.genes)
            row.push_back(engine::formatFloat(gene));
        const std::string name =
            "genetic/Stat" + std::to_string(k) + ".gen 1.fit #" + engine::formatFloat(elite.fitness) + "#.csv";
        EXPECT_EQ(run.file(name), line(header) + line(row)) << name;
    }
    // Counts the folder's entries, so a snapshot written beyond the five checked above also fails
    // the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "genetic"), {}), 5);

    const GAmanager::GenerationSummary& g = m.generations().at(0);
    EXPECT_EQ(g.generation, 1);
    EXPECT_EQ(g.lifetime, kLifetime);
    EXPECT_EQ(g.born, 30);
    EXPECT_EQ(g.reported, static_cast<int>(reports.size()));
    // Whoever was born and did not report counts as killed: 27 reports out of 30 would mean 3
    // killed.
    EXPECT_EQ(g.killed, 30 - g.reported);
    EXPECT_EQ(g.best, sorted.back().fitness);
    EXPECT_EQ(m.bestFitness(), sorted.back().fitness);
    EXPECT_EQ(m.bestGenes(), sorted.back().genes);
    EXPECT_EQ(m.bestSpreads(), firstGenerationSpreads(GeneticSceneOptions{}, sorted.back().genes))
        << "a first generation from them spreads them as it spreads the default gains";

    // The next generation: thirty from the front of the birth list, five above the layout.
    EXPECT_EQ(m.actGeneration, 2);
    EXPECT_EQ(m.nOfSonsAlive, 30);
    EXPECT_EQ(m.ksList.size(), 3u);
    // Born a frame or two ago, they have not yet moved far from where they were placed.
    for (const tuning::geneticBehaviour* ge : run.drones())
        EXPECT_NEAR(ge->transform().position().y, 8.0f, 0.05f);
    EXPECT_NEAR(m.population[29]->transform().position().x, 20.0f, 0.05f);
    EXPECT_NEAR(m.population[29]->transform().position().z, -25.0f, 0.05f);
}

// Runs two generations of 2 s lives and folds their outcome into one number: the summaries, the
// surviving sons' ids and genes, and the positions of the drones then in the world. The hash takes
// values in sequence, so a change of order shows as well as a change of value.
std::uint64_t runHash(const std::filesystem::path& desktop, std::uint32_t seed) {
    GeneticRun run(desktop, {}, seed);
    tuning::GeneticSettings::timelimit.in(run.world) = 2.0f;
    while (run.manager.generations().size() < 2)
        run.frame();
    testing::Fnv1a hash;
    for (const GAmanager::GenerationSummary& g : run.manager.generations()) {
        hash.number(g.reported);
        // Best and mean may be absent, and -1 then stands in, so that an empty value still feeds
        // the hash.
        hash.bits(g.best.value_or(-1.0f));
        hash.bits(g.mean.value_or(-1.0f));
    }
    for (const GAmanager::Son& son : run.manager.survivedSons) {
        hash.number(son.id);
        for (const float gene : son.genes)
            hash.bits(gene);
    }
    for (const tuning::geneticBehaviour* ge : run.drones())
        hash.bits(ge->transform().position());
    return hash.value();
}

TEST_F(GeneticScene, TheSameSeedRunsTheSameGenerationsBitForBit) {
    // Each run gets a folder of its own, so no run finds files that another has written.
    const std::uint64_t first = runHash(root / "a", 3);
    EXPECT_EQ(runHash(root / "b", 3), first);
    EXPECT_NE(runHash(root / "c", 4), first);
}

}  // namespace
}  // namespace outpost::lab::scenes
