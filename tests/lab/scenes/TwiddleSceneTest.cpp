// The twiddle search's scene end to end: where its drones and circuits go, the default gains on
// its circuits, one whole pass over the genes with the files it leaves, and a repeated run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NumberText.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/twiddleBehaviour.hpp"
#include "lab/tuning/twiddleManager.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::scenes::test {
namespace {

using engine::Vec3;
using tuning::twiddleManager;

// Short experiments, so that a pass over the genes takes a few thousand frames, growing so
// little that the genes rather than the durations decide the trials.
TwiddleSceneOptions shortExperiments() {
    TwiddleSceneOptions options;
    options.startingTime = 1.0f;
    options.step = 0.001f;
    return options;
}

// Holds the world of the current run, with the scratch folder as its desktop folder. Tests call
// build() first; the other helpers read the world it made or the files that world wrote.
class TwiddleSceneTest : public testing::ScratchFolderTest {
protected:
    // Emplacing destroys the world of an earlier build, so manager references taken from that one
    // must not be used afterwards.
    twiddleManager& build(const TwiddleSceneOptions& options, std::uint32_t seed = 1) {
        world.emplace(engine::WorldOptions{.seed = seed, .desktopFolder = root});
        return buildTwiddleScene(*world, options);
    }
    // Runs frames until done or a bound that no test should reach.
    template <class Done>
    void runUntil(Done done) {
        // done is asked before each frame, so nothing runs if it already holds. The bound is about
        // 333 simulated seconds.
        for (int frame = 0; frame < 20000 && !done(); ++frame)
            world->runFrame(1.0f / 60.0f);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(done());
    }
    [[nodiscard]] int finished(const twiddleManager& m) const {
        int count = 0;
        // A summary without an overall fitness is not counted, so the result can be smaller than
        // the number of summaries.
        for (const auto& s : m.experimentSummaries())
            count += s.overallFitness ? 1 : 0;
        return count;
    }
    [[nodiscard]] int linesStartingWith(std::string_view prefix) const {
        int count = 0;
        for (const engine::LogLine& line : world->log().lines())
            count += line.text.starts_with(prefix) ? 1 : 0;
        return count;
    }
    [[nodiscard]] int linesEndingWith(std::string_view suffix) const {
        int count = 0;
        for (const engine::LogLine& line : world->log().lines())
            count += line.text.ends_with(suffix) ? 1 : 0;
        return count;
    }
    [[nodiscard]] std::string text(const std::filesystem::path& relative) const {
        // Binary mode keeps line ends as they were written. A file that cannot be opened gives an
        // empty string.
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::optional<testing::TestWorld> world;
};

// Each value is followed by a comma and a space, the last one too: 0.5 and 0.9 give "0.5, 0.9, "
// and a line feed.
std::string row(const std::vector<float>& values) {
    std::string line;
    for (const float v : values)
        line += engine::formatFloat(v) + ", ";
    return line + "\n";
}

// The expected text of a snapshot file: column names numbered from 1, then a line of genes and a
// line of steps.
std::string snapshot(const std::vector<float>& genes, const std::vector<float>& steps) {
    std::string header;
    for (std::size_t i = 1; i <= genes.size(); ++i)
        header += "Attr" + std::to_string(i) + ", ";
    return header + "\n" + row(genes) + row(steps);
}

TEST_F(TwiddleSceneTest, StartsFromTheDefaultGainsWithATenthOfEachAsItsStep) {
    twiddleManager& m = build({});
    world->frames(1);
    EXPECT_EQ(m.myVals, tuning::defaultGains());
    ASSERT_EQ(m.potencialChanges.size(), tuning::kGainCount);
    for (std::size_t i = 0; i < tuning::kGainCount; ++i)
        EXPECT_EQ(m.potencialChanges[i], 0.1f * std::abs(m.myVals[i])) << i;
    // The gain at index 21 is zero, so a tenth of it gives no step; the pass test below relies on
    // that gene being left out.
    EXPECT_EQ(m.potencialChanges[21], 0.0f);
    EXPECT_EQ(m.experiments.size(), 3u);
}

TEST_F(TwiddleSceneTest, EachDroneStartsThreeMetresBelowItsOwnCircuitsFirstMarker) {
    twiddleManager& m = build({});
    world->frames(1);
    const auto circuits = twiddleCircuits();
    ASSERT_EQ(m.transform().childCount(), 3);
    for (int k = 0; k < 3; ++k) {
        auto& individual = *m.transform().child(k).gameObject().getComponent<tuning::twiddleBehaviour>();
        const Vec3 drone = individual.transform().position();
        // The drones stand 75 metres apart along z, at 0, 75 and 150.
        EXPECT_EQ(drone, (Vec3{0.0f, 3.0f, 75.0f * static_cast<float>(k)}));
        ASSERT_TRUE(individual.spawnedWaypoint);
        const engine::Transform& circuit = individual.spawnedWaypoint->transform();
        const auto& markers = circuits[static_cast<std::size_t>(k)];
        ASSERT_EQ(circuit.childCount(), static_cast<int>(markers.size()));
        for (std::size_t i = 0; i < markers.size(); ++i) {
            // Taking away the first marker makes the circuit relative to it: marker 0 is expected
            // exactly 3 above the drone, and the others keep their offsets from it. The tolerance
            // allows for sums made in another order.
            const Vec3 expected = drone + Vec3{0.0f, 3.0f, 0.0f} + markers[i] - markers.front();
            const Vec3 marker = circuit.child(static_cast<int>(i)).position();
            EXPECT_NEAR(Vec3::distance(marker, expected), 0.0f, 1e-5f) << "circuit " << k << " marker " << i;
        }
    }
}

TEST_F(TwiddleSceneTest, TheDefaultGainsFlyEveryCircuitForTheLongestExperimentUnkilled) {
    TwiddleSceneOptions options;
    // Starting at the maximum makes the very first experiment as long as any can get, so one
    // finished experiment is enough.
    options.startingTime = options.maxExpTime;
    twiddleManager& m = build(options);
    runUntil([&] { return finished(m) == 1; });
    EXPECT_EQ(m.experimentSummaries()[0].reported, 3);
    EXPECT_EQ(m.experimentSummaries()[0].killed, 0);
}

// The first steps of the scene: a tenth of each default gain.
std::vector<float> firstSteps() {
    std::vector<float> steps;
    for (const float gain : tuning::defaultGains())
        steps.push_back(0.1f * std::abs(gain));
    return steps;
}

TEST_F(TwiddleSceneTest, OnePassTriesEveryGeneAndLeavesItsSnapshotsAndTrend) {
    twiddleManager& m = build(shortExperiments());
    // The first snapshot belongs to the opening measurement, the second to the end of the pass.
    // Stopping on that frame lets the file be compared with the manager's present genes and steps.
    runUntil([&] { return linesStartingWith("Saved Individual on file ") == 2; });

    const std::string first = engine::formatFloat(*m.experimentSummaries()[0].overallFitness);
    EXPECT_EQ(text("twiddle/Stat0.fit #" + first + "#.csv"), snapshot(tuning::defaultGains(), firstSteps()));
    const std::string best = engine::formatFloat(m.bestFitness);
    EXPECT_EQ(text("twiddle/Stat1.fit #" + best + "#.csv"), snapshot(m.bestGenes(), m.potencialChanges));

    // Every gene with a step was tried once, and the next pass has begun on gene 0.
    EXPECT_EQ(linesStartingWith("twiddle started on indx "), 24);
    // 24 starts are the 23 genes that have a step plus the second start on gene 0.
    EXPECT_EQ(linesStartingWith("twiddle started on indx 0;"), 2);
    EXPECT_EQ(linesStartingWith("twiddle started on indx 21;"), 0);
    const int improved = linesStartingWith("IMPROVED  [");
    const int reset = linesEndingWith("]. reset changes & next iPC");
    const int retried = linesEndingWith("]. revert & repeat experiment");
    EXPECT_GT(improved, 0);
    EXPECT_GT(reset, 0);
    // Each of the 23 tries ends in one of these two ways. A revert is no ending, since the same
    // gene is then flown again.
    EXPECT_EQ(improved + reset, 23);
    const int measures = linesStartingWith("Launched experiment -1 ");
    // Each start launches one experiment and each revert one more; those launched under index -1
    // belong to no gene. The experiment just begun on gene 0 is among the 24.
    EXPECT_EQ(static_cast<int>(m.experimentSummaries().size()), measures + 24 + retried);
    const std::vector<float> steps = firstSteps();
    for (std::size_t i = 0; i < tuning::kGainCount; ++i) {
        if (i == 21) {
            EXPECT_EQ(m.potencialChanges[i], 0.0f);
        } else {
            // One pass changes a step exactly once: 0.1 would become 0.11 or 0.09. The comparison
            // is exact, so the expected value has to be the same float product.
            EXPECT_TRUE(m.potencialChanges[i] == steps[i] * 1.1f || m.potencialChanges[i] == steps[i] * 0.9f) << i;
        }
    }

    // Built before the file is asked for. The experiment still in flight has no fitness and
    // therefore no line.
    std::string trend = "overallFitness, \n";
    for (const auto& s : m.experimentSummaries())
        if (s.overallFitness) trend += engine::formatFloat(*s.overallFitness) + ", \n";
    // The flag is a request that the manager serves during a frame, hence the frame before the
    // file is read.
    m.save = true;
    world->frames(1);
    EXPECT_EQ(text("TwiddleTrend.csv"), trend);
}

// What a run leaves: its log, its files' text and the search's numbers, bit for bit.
struct RunRecord {
    std::vector<std::string> log;
    std::string trend;
    std::vector<float> genes;
    std::vector<float> steps;
    std::string bestFile;
    std::string bestText;
    bool operator==(const RunRecord&) const = default;
};

TEST_F(TwiddleSceneTest, TheSameSeedRunsTheSameSearchBitForBit) {
    std::vector<RunRecord> runs;
    for (int run = 0; run < 2; ++run) {
        twiddleManager& m = build(shortExperiments(), 7);
        runUntil([&] { return finished(m) == 8; });
        m.save = true;
        world->frames(1);
        // Must come before the record is built, which reads the file this call writes.
        const std::string bestFile = m.saveBestGenes();
        RunRecord record{{},       text("TwiddleTrend.csv"),      m.myVals, m.potencialChanges,
                         bestFile, text("twiddle/best-genes.csv")};
        // The lines are copied out because the next build destroys this world along with its log.
        for (const engine::LogLine& line : world->log().lines())
            record.log.push_back(line.text);
        runs.push_back(std::move(record));
        // Without this the second run would find the first one's files and could pass on their
        // contents.
        std::filesystem::remove_all(root / "twiddle");
    }
    EXPECT_EQ(runs[0], runs[1]);
    // text() gives an empty string for a missing file, so two runs that both wrote nothing would
    // compare equal.
    EXPECT_FALSE(runs[0].bestText.empty());
}

}  // namespace
}  // namespace outpost::lab::scenes::test
