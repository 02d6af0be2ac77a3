// Gains files handed to the command line: every shape the laboratory writes reads back, with
// --gains and with --from, and anything else is refused with what is wrong with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/commands/LabGainsFile.hpp"
#include "engine/core/NumberText.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::testing {
namespace {

namespace fs = std::filesystem;

// A laboratory line: every field followed by ", ".
std::string line(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& f : fields)
        text += f + ", ";
    return text + "\n";
}

// names(nullptr, 1, 24) gives Attr1 to Attr24. names("fitness", 2, 24) gives fitness and then
// Attr2 to Attr25: the numbers follow the column, so a leading column shifts them by one.
std::vector<std::string> names(const char* first, int from, int count) {
    std::vector<std::string> all;
    if (first) all.emplace_back(first);
    for (int i = 0; i < count; ++i)
        all.push_back("Attr" + std::to_string(from + i));
    return all;
}

// The values as a file holds them: in the laboratory's number form, which keeps 7 digits.
std::vector<float> asWritten(const std::vector<float>& values) {
    // Tests compare these with values read from files by exact equality, which holds only if both
    // have been through the same rounding to text and back.
    std::vector<float> read;
    for (const float v : values)
        read.push_back(*engine::parseFloat(engine::formatFloat(v)));
    return read;
}

// Makes 24 values 0.01 apart, so 0.5 runs up to 0.73. Since they differ from one another, a gene
// read into the wrong place shows up.
std::vector<float> counting(float start) {
    std::vector<float> values;
    for (int i = 0; i < 24; ++i)
        values.push_back(start + 0.01f * static_cast<float>(i));
    return asWritten(values);
}

// The fields joined by ", " alone, the line ended by "\r\n".
std::string windowsLine(const std::vector<std::string>& fields) {
    // The separator goes in front of a field once text holds something, so {"a", "b"} becomes "a,
    // b" with no comma at the end. The first field must not be empty, or the second would get no
    // separator.
    std::string text;
    for (const std::string& f : fields)
        text += (text.empty() ? "" : ", ") + f;
    return text + "\r\n";
}

// A value given as before becomes the first field, where a genetic snapshot keeps its fitness.
std::vector<std::string> texts(const std::vector<float>& values, const char* before = nullptr) {
    std::vector<std::string> all;
    if (before) all.emplace_back(before);
    for (const float v : values)
        all.push_back(engine::formatFloat(v));
    return all;
}

// The genes run from 0.5 to 0.73 and the steps from 0.01 to 0.24, so a parser that swapped the two
// rows would be caught.
const std::vector<float> kGenes = counting(0.5f);
const std::vector<float> kSteps = counting(0.01f);
const std::string kGeneHeader = line(names(nullptr, 1, 24));
const std::string kGeneticHeader = line(names("fitness", 2, 24));

struct Shape {
    const char* name;
    std::string text;
    // Whether a second row of values, the spreads or steps, is expected below the genes.
    bool second;
    const char* shape;
};

TEST(LabGainsFile, ReadsEveryShapeTheLaboratoryWrites) {
    // The last shape also ends in an extra empty line, which must not count as a third row of
    // values.
    const Shape shapes[] = {
        {"twiddle snapshot or best genes", kGeneHeader + line(texts(kGenes)) + line(texts(kSteps)), true,
         "24 genes and their spreads or steps"},
        {"genetic snapshot", kGeneticHeader + line(texts(kGenes, "0.5407789")), false,
         "a genetic snapshot (its fitness and 24 genes)"},
        {"genes alone", kGeneHeader + line(texts(kGenes)), false, "24 genes alone"},
        {"lines ended the Windows way, without the final comma",
         windowsLine(names(nullptr, 1, 24)) + windowsLine(texts(kGenes)) + windowsLine(texts(kSteps)) + "\r\n", true,
         "24 genes and their spreads or steps"},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const engine::Result<apps::LabGainsFile> read = apps::LabGainsFile::parse(s.text);
        // Stops the test before the result is dereferenced, as a refused file has no genes to
        // compare.
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read->genes, kGenes);
        EXPECT_EQ(read->second.has_value(), s.second);
        if (s.second) {
            EXPECT_EQ(*read->second, kSteps);
        }
        EXPECT_EQ(read->shape, s.shape);
    }
}

TEST(LabGainsFile, RefusesWhatIsNoGainsFileSayingWhatIsWrong) {
    // Each broken row starts from good genes and spoils one thing, so the message can be pinned to
    // that one cause.
    std::vector<float> shortGenes = kGenes;
    shortGenes.pop_back();
    std::vector<std::string> withWord = texts(kGenes);
    withWord[4] = "fast";
    std::vector<std::string> withNaN = texts(kGenes);
    // NaN gets a message of its own: it is accepted as a number but not as a finite one, unlike
    // the word above.
    withNaN[0] = "NaN";
    // The first text must be contained in no way at all, while the two logs below it are
    // recognised by their headers and named for what they are, which tells the user more than the
    // general header message.
    const std::pair<std::string, std::string> refused[] = {
        {"", "it is empty"},
        {"lifetime, fitness, \n20, 0.53, \n", "the genetic algorithm's log of lifetimes and fitness"},
        {"overallFitness, \n1.5, \n1.4, \n", "the twiddle search's trend of overall fitness"},
        {"Attr1, Attr2, \n0.5, 0.5, \n0.1, 0.1, \n", "its first line is not the header of a gains file"},
        {kGeneHeader, "it has a header and no genes below it"},
        {kGeneHeader + line(texts(shortGenes)) + line(texts(kSteps)),
         "line 2 holds 23 values where its header names 24"},
        {kGeneHeader + line(withWord), "value 5 of line 2, \"fast\", is not a number"},
        {kGeneHeader + line(withNaN), "value 1 of line 2, \"NaN\", is not a finite number"},
        {kGeneHeader + line(texts(kGenes)) + line(texts(kSteps)) + line(texts(kSteps)),
         "it has 3 lines below its header"},
        {kGeneticHeader + line(texts(kGenes, "0.5")) + line(texts(kGenes, "0.5")), "a genetic snapshot has one"},
    };
    for (const auto& [text, why] : refused) {
        SCOPED_TRACE(text);
        const engine::Result<apps::LabGainsFile> read = apps::LabGainsFile::parse(text);
        ASSERT_FALSE(read);
        // The expected text is a fragment of the message, so wording around it may change without
        // breaking the row.
        EXPECT_NE(read.error().find(why), std::string::npos) << read.error();
    }
}

// The files real runs leave, made once for every test below.
class LabGainsFileCommands : public ::testing::Test {
protected:
    // Runs once for the suite, as the child runs are the slow part. The folder has to exist before
    // them, and a failed run stops here, which reports the suite's setup as failed.
    static void SetUpTestSuite() {
        folder_ = new ScratchFolder;
        const fs::path desk = folder_->path / "desk";
        for (const std::vector<std::string>& run :
             {std::vector<std::string>{"genetic", "--generations", "1"}, {"twiddle", "--trials", "3"}}) {
            std::vector<std::string> argv{OUTPOST_BINARY, "lab"};
            argv.insert(argv.end(), run.begin(), run.end());
            argv.insert(argv.end(), {"--seed", "4", "--autosave", "--desktop", desk.string()});
            ASSERT_EQ(runProcess(argv, folder_->path).status, 0);
        }
    }
    static void TearDownTestSuite() {
        // Deleting the object is what removes the folder and all that the runs left in it.
        delete folder_;
        folder_ = nullptr;
    }

    // The file of the snapshots' folder whose name starts so.
    static fs::path fileIn(const char* search, const std::string& start) {
        // rfind with position 0 can match only at the start of the name. A prefix is enough
        // because the rest of a snapshot's name follows from its run. With several matches the
        // first one listed wins, in no fixed order, so callers pass a prefix that picks out one
        // file.
        for (const auto& entry : fs::directory_iterator(folder_->path / "desk" / search))
            if (entry.path().filename().string().rfind(start, 0) == 0) return entry.path();
        // An empty path says that nothing matched.
        return {};
    }
    // For files that lie directly in the desk folder and not in a search's own folder; it does not
    // check that they exist.
    static fs::path file(const char* name) { return folder_->path / "desk" / name; }
    static ProcessOutcome run(std::vector<std::string> arguments) {
        std::vector<std::string> argv{OUTPOST_BINARY, "lab"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return runProcess(argv, folder_->path);
    }
    // Each command that takes a gains file, reading this one.
    static std::vector<std::vector<std::string>> commandsWith(const fs::path& gains) {
        // The searches write files of their own, so they get a desk apart from the shared one,
        // whose snapshots the other tests still have to find as the setup left them.
        const fs::path desk = folder_->path / "seeded";
        return {{"fly", "--seconds", "2", "--gains", gains.string()},
                {"circuit", "--seconds", "2", "--gains", gains.string()},
                {"genetic", "--generations", "1", "--seed", "1", "--desktop", desk.string(), "--from", gains.string()},
                {"twiddle", "--trials", "1", "--seed", "1", "--desktop", desk.string(), "--from", gains.string()}};
    }

    struct ScratchFolder {
        ScratchFolder() {
            std::string pattern = (fs::temp_directory_path() / "outpost-test-XXXXXX").string();
            // mkdtemp fills in pattern and returns a pointer into it; the path takes a copy, so it
            // outlives the local string.
            path = mkdtemp(pattern.data());
        }
        ~ScratchFolder() { fs::remove_all(path); }
        fs::path path;
    };
    // Null outside the time between setup and teardown, so the static helpers above may be called
    // only from the suite's tests or from its setup.
    static inline ScratchFolder* folder_ = nullptr;
};

TEST_F(LabGainsFileCommands, EverySnapshotAndBestGenesFileIsTakenByEveryCommandThatTakesGains) {
    // Covers a snapshot and the best genes of both searches; with four commands for each file that
    // makes 16 child runs.
    for (const fs::path& gains : {fileIn("genetic", "Stat4.gen 1.fit #"), fileIn("twiddle", "Stat0.fit #"),
                                  fileIn("genetic", "best-genes.csv"), fileIn("twiddle", "best-genes.csv")}) {
        // Without this, a prefix that matches nothing would show up as a confusing refusal of an
        // empty path.
        ASSERT_FALSE(gains.empty());
        for (const std::vector<std::string>& command : commandsWith(gains)) {
            SCOPED_TRACE(command[0] + " " + gains.string());
            const ProcessOutcome o = run(command);
            EXPECT_EQ(o.status, 0) << o.err;
        }
    }
}

TEST_F(LabGainsFileCommands, ARunsBestGenesSeedASearchWithTheirOwnSpreadsOrSteps) {
    for (const auto& [search, limit] : {std::pair{"genetic", "--generations"}, std::pair{"twiddle", "--trials"}}) {
        SCOPED_TRACE(search);
        const fs::path gains = fileIn(search, "best-genes.csv");
        // Each search gets a desk of its own, so the from.csv read below was written by this very
        // run.
        const fs::path desk = folder_->path / "from-best" / search;
        const ProcessOutcome o =
            run({search, limit, "1", "--seed", "1", "--desktop", desk.string(), "--from", gains.string()});
        ASSERT_EQ(o.status, 0) << o.err;
        // " without " belongs to the notice for genes that come with no spreads or steps; the next
        // test expects it, and here the file brings its own.
        EXPECT_EQ(o.err.find(" without "), std::string::npos) << o.err;
        const engine::Result<apps::LabGainsFile> best = apps::LabGainsFile::read(gains);
        const engine::Result<apps::LabGainsFile> placed = apps::LabGainsFile::read(desk / search / "from.csv");
        ASSERT_TRUE(best && placed);
        // Exact equality is fair here, since both sides were read from files in the same number
        // form.
        EXPECT_EQ(placed->genes, best->genes);
        EXPECT_EQ(placed->second, best->second);
    }
}

TEST_F(LabGainsFileCommands, GenesWithoutSpreadsSeedWithTheSearchsOwnAndSayIt) {
    // A genetic snapshot holds its fitness and genes but no second row, so both searches, twiddle
    // included, have to fill one in.
    const fs::path gains = fileIn("genetic", "Stat4.gen 1.fit #");
    const engine::Result<apps::LabGainsFile> read = apps::LabGainsFile::read(gains);
    ASSERT_TRUE(read) << read.error();
    // The expected values come from the laboratory's own functions, applied to the genes as read
    // from the file. They pass through asWritten below because from.csv holds them rounded to
    // text.
    const std::vector<float> spreads = lab::scenes::firstGenerationSpreads({}, read->genes);
    const std::vector<float> steps = lab::scenes::firstSteps(read->genes);
    for (const auto& [search, limit, second] : {std::tuple{"genetic", "--generations", asWritten(spreads)},
                                                std::tuple{"twiddle", "--trials", asWritten(steps)}}) {
        SCOPED_TRACE(search);
        const fs::path desk = folder_->path / "one-row" / search;
        const ProcessOutcome o =
            run({search, limit, "1", "--seed", "1", "--desktop", desk.string(), "--from", gains.string()});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_NE(o.err.find(gains.string() + " is a genetic snapshot (its fitness and 24 genes), without "),
                  std::string::npos)
            << o.err;
        const engine::Result<apps::LabGainsFile> placed = apps::LabGainsFile::read(desk / search / "from.csv");
        ASSERT_TRUE(placed) << placed.error();
        EXPECT_EQ(placed->genes, read->genes);
        // Checks that a second row was written at all before it is dereferenced.
        ASSERT_TRUE(placed->second);
        EXPECT_EQ(*placed->second, second);
    }
}

TEST_F(LabGainsFileCommands, AFileOfNoGainsIsRefusedNamingItAndWhatIsWrong) {
    // Both logs are left in the desk folder by the setup runs, so they are real files with the
    // wrong content.
    for (const auto& [gains, why] : {std::pair{file("geneticData.csv"), "log of lifetimes and fitness"},
                                     std::pair{file("TwiddleTrend.csv"), "trend of overall fitness"}}) {
        for (const std::vector<std::string>& command : commandsWith(gains)) {
            SCOPED_TRACE(command[0] + " " + gains.string());
            const ProcessOutcome o = run(command);
            // A file that exists but holds no gains gives 1; a path that is no file gives 2, as
            // the next test shows.
            EXPECT_EQ(o.status, 1);
            EXPECT_EQ(o.out, "");
            EXPECT_NE(o.err.find(gains.string() + ": it is the "), std::string::npos) << o.err;
            EXPECT_NE(o.err.find(why), std::string::npos) << o.err;
            EXPECT_EQ(o.err.find("not found"), std::string::npos) << o.err;
        }
    }
}

TEST_F(LabGainsFileCommands, AGainsFileThatIsNotThereIsACommandLineMistake) {
    const fs::path missing = folder_->path / "runs" / "best.csv";
    // A folder is treated like a missing file: the path exists but cannot be read as one.
    for (const fs::path& gains : {missing, folder_->path}) {
        for (const std::vector<std::string>& command : commandsWith(gains)) {
            SCOPED_TRACE(command[0] + " " + gains.string());
            const ProcessOutcome o = run(command);
            EXPECT_EQ(o.status, 2);
            EXPECT_EQ(o.out, "");
            EXPECT_NE(o.err.find(gains.string()), std::string::npos) << o.err;
        }
    }
}

}  // namespace
}  // namespace outpost::testing
