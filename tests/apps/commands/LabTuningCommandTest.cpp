// `outpost lab genetic` and `outpost lab twiddle` run as a user would run them: their files, their
// summaries, plots and exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/commands/LabGainsFile.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

// The run's best genes file holds the summary's genes, then a second row of as many spreads or
// steps, in a form --gains and --from read.
void expectBestGenesIn(const std::map<std::string, std::string>& files, const std::string& name,
                       const nlohmann::json& genes) {
    // ASSERT_* in a helper returns from the helper alone, so the calling test carries on. The
    // check still has to come first, because files.at() below would throw for a missing name.
    ASSERT_TRUE(files.count(name)) << name;
    const engine::Result<apps::LabGainsFile> best = apps::LabGainsFile::parse(files.at(name));
    ASSERT_TRUE(best) << best.error();
    // Equal sizes are asserted before the loop because it counts by the summary's genes and uses
    // the same index into the parsed file.
    ASSERT_EQ(genes.size(), best->genes.size());
    // The comparison is exact, with no tolerance: each JSON number read as a float must be the
    // very float parsed from the file, so the two texts may not round a gene differently.
    for (std::size_t i = 0; i < genes.size(); ++i)
        EXPECT_EQ(genes[i].get<float>(), best->genes[i]) << i;
    ASSERT_TRUE(best->second);
    EXPECT_EQ(best->second->size(), 24u);
}

// Each run is a child process started in the scratch folder, so what the tests judge is its exit
// status, its two output streams and the files below the desktop folder they name.
class LabTuningCommand : public ScratchFolderTest {
protected:
    ProcessOutcome run(const fs::path& desktop, std::vector<std::string> arguments, const char* search = "genetic") {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab", search, "--desktop", desktop.string()};
        // The test's own options go after the fixed ones, so a test can leave out everything but
        // the desktop folder and what it is about.
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return runProcess(argv, root);
    }
};

TEST_F(LabTuningCommand, OneGenerationWritesItsLogAndEliteAndSummarisesThemAsJson) {
    const ProcessOutcome o = run(root / "desk", {"--generations", "1", "--seed", "3", "--autosave", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto summary = nlohmann::json::parse(o.out);
    EXPECT_EQ(summary["seed"], 3);
    // The size is asserted before [0] is taken: summary is const, and reading an element a const
    // JSON array lacks is undefined rather than an error.
    ASSERT_EQ(summary["generations"].size(), 1u);
    const auto& generation = summary["generations"][0];
    // The two counts share out one generation of 30, so 28 reported would have to go with 2
    // killed.
    EXPECT_EQ(generation["reported"].get<int>() + generation["killed"].get<int>(), 30);
    EXPECT_EQ(generation["seconds"], 20);
    // With one generation run, the best of the whole run can be nothing but that generation's
    // best.
    EXPECT_EQ(summary["best_fitness"], generation["best"]);
    EXPECT_EQ(summary["best_genes"].size(), 24u);
    const std::map<std::string, std::string> files = filesBelow(root / "desk");
    // The summary spells the path with a backslash, while the keys of filesBelow use a forward
    // slash, so the same file is looked up below as genetic/best-genes.csv.
    EXPECT_EQ(summary["best_file"], "genetic\\best-genes.csv");
    expectBestGenesIn(files, "genetic/best-genes.csv", summary["best_genes"]);
    // What follows the # in the snapshot's name is left open, so the file is searched for by
    // prefix. rfind with position 0 tests the start of the name and looks no further.
    const auto elite = std::find_if(files.begin(), files.end(), [](const auto& file) {
        return file.first.rfind("genetic/Stat4.gen 1.fit #", 0) == 0;
    });
    ASSERT_NE(elite, files.end());
    // The 22 characters are the length of the expected text. Attr2 comes straight after fitness,
    // so the header has no Attr1 column at its start.
    EXPECT_EQ(elite->second.substr(0, 22), "fitness, Attr2, Attr3,");
    ASSERT_TRUE(files.count("geneticData.csv"));
    std::istringstream log(files.at("geneticData.csv"));
    std::string line;
    // Reading the header here keeps it out of the row count that follows.
    std::getline(log, line);
    EXPECT_EQ(line, "lifetime, fitness, ");
    int rows = 0;
    while (std::getline(log, line))
        ++rows;
    // One row for each reported member: those counted as killed leave no row in the log.
    EXPECT_EQ(rows, generation["reported"].get<int>());
    // Progress on standard error keeps standard output pure JSON, which the parse above depends
    // on.
    EXPECT_NE(o.err.find("generation 1: best "), std::string::npos) << "progress goes to standard error";
}

TEST_F(LabTuningCommand, ARunAmongParallelRunsWritesTheFilesItWritesAlone) {
    // Run k of a group works with the given seed plus k. From --seed 10, run-2 therefore has seed
    // 12, which is the seed the lone run below is given.
    const ProcessOutcome together =
        run(root / "together", {"--generations", "1", "--seed", "10", "--autosave", "--runs", "4", "--jobs", "4"});
    ASSERT_EQ(together.status, 0) << together.err;
    const ProcessOutcome alone = run(root / "alone", {"--generations", "1", "--seed", "12", "--autosave"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    // The checkpoints differ in what they say of the command line: its seed and its runs.
    auto files = filesBelow(root / "alone");
    auto among = filesBelow(root / "together" / "run-2");
    // erase answers how many entries it removed, so a sum of 2 also proves that both runs wrote a
    // checkpoint. The maps lose the entry; the files on disk stay.
    EXPECT_EQ(files.erase("genetic.checkpoint") + among.erase("genetic.checkpoint"), 2u);
    // Two empty maps would compare equal, so this keeps the next check from passing on runs that
    // wrote nothing else.
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(among, files);
    EXPECT_NE(together.out.find("best fitness over the runs: mean "), std::string::npos) << together.out;
}

TEST_F(LabTuningCommand, WithoutASeedOneIsDrawnAndPrinted) {
    const ProcessOutcome o = run(root / "desk", {"--generations", "1", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The seed is read from the summary and then looked for on standard error in the form of the
    // option, so a user can paste it to repeat the run.
    const auto seed = nlohmann::json::parse(o.out)["seed"].get<std::uint32_t>();
    EXPECT_NE(o.err.find("--seed " + std::to_string(seed)), std::string::npos) << o.err;
}

TEST_F(LabTuningCommand, ASeedFileThatCannotSeedAGenerationIsRefused) {
    // The temporary stream is closed at the end of the statement, so the child finds the whole
    // file. It has a header and two rows but two genes to a row, where a best genes file has 24.
    std::ofstream(root / "short.csv") << "Attr1, Attr2, \n0.5, 0.5, \n0.1, 0.1, \n";
    // The statuses differ by cause: 2 for a path that names no file, 1 for a file that is there
    // but whose contents cannot be used.
    for (const auto& [from, status] : {std::pair{root / "missing.csv", 2}, std::pair{root / "short.csv", 1}}) {
        SCOPED_TRACE(from);
        const ProcessOutcome o = run(root / "desk", {"--generations", "1", "--seed", "1", "--from", from.string()});
        EXPECT_EQ(o.status, status);
        EXPECT_EQ(o.out, "");
        EXPECT_FALSE(o.err.empty());
    }
}

TEST_F(LabTuningCommand, AFolderThatWouldLeaveTheDesktopIsRefusedBeforeAnythingIsWritten) {
    // The seed file exists but holds a single word and no genes, so status 2 with --folder in the
    // message shows that the folder is what gets refused.
    std::ofstream(root / "seed.csv") << "fitness";
    // a\..\b would resolve to b inside the desktop and is refused all the same, so a ".." part is
    // enough. The others are a climb, an absolute path, a drive letter, a character Windows
    // forbids in names, and an empty name.
    for (const char* folder : {"../../x", "/abs/x", "a\\..\\b", "C:x", "a<b", ""}) {
        SCOPED_TRACE(folder);
        const ProcessOutcome o = run(root / "desk", {"--generations", "1", "--seed", "1", "--folder", folder,
                                                     "--autosave", "--from", (root / "seed.csv").string()});
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("--folder"), std::string::npos) << o.err;
        // Not even the desktop folder may exist afterwards, so the name has to be judged before
        // the folder is created.
        EXPECT_FALSE(fs::exists(root / "desk"));
        EXPECT_FALSE(fs::exists(root / "x"));
    }
}

TEST_F(LabTuningCommand, TwiddleRunsItsTrialsAndWritesItsTrendAndSnapshot) {
    const ProcessOutcome o = run(root / "desk", {"--trials", "3", "--seed", "2", "--autosave", "--json"}, "twiddle");
    ASSERT_EQ(o.status, 0) << o.err;
    const auto summary = nlohmann::json::parse(o.out);
    ASSERT_EQ(summary["experiments"].size(), 3u);
    EXPECT_EQ(summary["experiments"][0]["seconds"], 10);
    // Comparing with nullptr checks for a JSON null, so the key has to be there with no value.
    EXPECT_EQ(summary["experiments"][0]["mean"], nullptr) << "an experiment has one overall fitness";
    const auto files = filesBelow(root / "desk");
    ASSERT_TRUE(files.count("TwiddleTrend.csv"));
    EXPECT_EQ(files.at("TwiddleTrend.csv").substr(0, 17), "overallFitness, \n");
    // Four line ends are the header and one line for each of the three experiments.
    EXPECT_EQ(std::count(files.at("TwiddleTrend.csv").begin(), files.at("TwiddleTrend.csv").end(), '\n'), 4);
    EXPECT_EQ(summary["best_file"], "twiddle\\best-genes.csv");
    expectBestGenesIn(files, "twiddle/best-genes.csv", summary["best_genes"]);
    // Null here means that the search stopped at its --trials limit and not by a rule of its own.
    EXPECT_EQ(summary["ended_by_itself"], nullptr);
}

TEST_F(LabTuningCommand, TwiddleSaysWhenItsSearchEndsByItselfAndWhy) {
    // Each step reaches a different rule. 24 steps of 0 add up to 0, below 1E-07. 24 steps of
    // 5E-07 add up to 1.2E-05, which passes that rule, but each is below 1E-06 and so falls to the
    // second.
    const std::pair<std::string, std::string> ends[] = {
        {"0", "the sum of its steps, 0, is below 1E-07"},
        {"5E-07", "every gene's step is below 1E-06, the least it tries"},
    };
    for (const auto& [step, why] : ends) {
        SCOPED_TRACE(step);
        std::string seed;
        // Row 0 is the header Attr1 to Attr24, row 1 the genes, all 0.5, and row 2 their steps.
        // Each cell ends in a comma and a space, as in the program's own files.
        for (int row = 0; row < 3; ++row) {
            for (int i = 1; i <= 24; ++i)
                seed += (row == 0 ? "Attr" + std::to_string(i) : row == 1 ? std::string("0.5") : step) + ", ";
            seed += "\n";
        }
        std::ofstream(root / "tiny.csv") << seed;
        for (const bool json : {false, true}) {
            // Five trials are allowed, so the reason expected below shows that the search's own
            // rule ended it before the limit did.
            std::vector<std::string> arguments{"--trials", "5", "--seed", "1", "--from", (root / "tiny.csv").string()};
            if (json) arguments.push_back("--json");
            const ProcessOutcome o = run(root / "desk", arguments, "twiddle");
            ASSERT_EQ(o.status, 0) << o.err;
            if (json) {
                EXPECT_EQ(nlohmann::json::parse(o.out)["ended_by_itself"], why);
            } else {
                // The line end after the reason makes sure that the text form adds nothing to what
                // the JSON form holds.
                EXPECT_NE(o.out.find("the search ended by itself: " + why + "\n"), std::string::npos) << o.out;
            }
        }
    }
}

TEST_F(LabTuningCommand, TheSameSeedTwiceGivesTheSameFilesAndSummary) {
    for (const char* search : {"genetic", "twiddle"}) {
        SCOPED_TRACE(search);
        // search is a char pointer, so one side is made a std::string to compare the characters
        // and not the addresses.
        const std::vector<std::string> arguments{
            "--seed", "5", "--autosave", "--json", search == std::string("genetic") ? "--generations" : "--trials",
            "2"};
        const ProcessOutcome first = run(root / search / "1", arguments, search);
        const ProcessOutcome second = run(root / search / "2", arguments, search);
        ASSERT_EQ(first.status, 0) << first.err;
        // The two runs have different desktop folders, so equal output also means that the summary
        // does not mention where it was written.
        EXPECT_EQ(first.out, second.out);
        EXPECT_EQ(filesBelow(root / search / "1"), filesBelow(root / search / "2"));
    }
}

TEST_F(LabTuningCommand, PlotsTheFitnessOfEveryRun) {
    const fs::path plot = root / "fitness.png";
    const ProcessOutcome o =
        run(root / "desk", {"--generations", "1", "--seed", "1", "--runs", "2", "--plot", plot.string()});
    ASSERT_EQ(o.status, 0) << o.err;
    std::ifstream in(plot, std::ios::binary);
    // Zeroed first, so a missing or short file gives a plain mismatch and not a comparison with
    // leftover memory.
    char signature[8]{};
    in.read(signature, 8);
    // These eight bytes are the signature that opens a PNG file. They include a carriage return
    // and line feeds, hence the binary mode above.
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
    // The plot's folder does not exist and is not created for it, so the run fails with 1.
    const ProcessOutcome unwritable =
        run(root / "desk", {"--generations", "1", "--seed", "1", "--plot", (root / "no" / "such" / "f.png").string()});
    EXPECT_EQ(unwritable.status, 1);
}

std::string contents(const fs::path& file) {
    // A file that cannot be opened yields an empty string, so callers see a failed comparison and
    // no exception.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(LabTuningCommand, AnInterruptSavesTheLogAndEndsWithTheSummary) {
    BackgroundProcess process({OUTPOST_BINARY, "lab", "genetic", "--desktop", (root / "desk").string(), "--seed", "1"},
                              root);
    // The run has no end of its own: it is stopped once its first generation is done.
    for (int wait = 0; wait < 600 && process.errSoFar().find("generation 1: ") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const ProcessOutcome o = process.stop(SIGINT);
    // An interrupt counts as an ordinary end, with status 0 and the summary on standard output.
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("best fitness: "), std::string::npos);
    EXPECT_NE(
        o.err.find("go on from the last checkpoint with: outpost lab genetic --resume " + (root / "desk").string()),
        std::string::npos)
        << o.err;
    // The log is there although --autosave was not given, and it has to begin with its header.
    EXPECT_EQ(contents(root / "desk" / "geneticData.csv").rfind("lifetime, fitness, \n", 0), 0u);
}

}  // namespace
}  // namespace outpost::testing
