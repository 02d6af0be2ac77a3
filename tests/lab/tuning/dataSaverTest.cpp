/*
 * Checks the table that dataSaver gathers with addLine and writes as a .csv file with saveOnFile.
 * The tests build a saver on the scratch desktop folder, add rows, save, and compare the file's
 * text, or for a failure the return value and the log. The saver's public counter ties the calls
 * together: addLine moves it on by one, saveOnFile writes the rows below it, and a save leaves it
 * and the rows in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LabFolderTest.hpp"
#include "lab/tuning/dataSaver.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::tuning::test {
namespace {

struct SavedCase {
    const char* name;
    std::vector<std::string> attributes;
    std::vector<std::vector<float>> rows;
    const char* file;
};

class SavedFile : public LabFolderTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedFile, IsTheHeaderThenOneLinePerRowEveryItemFollowedByACommaAndASpace) {
    const SavedCase& c = GetParam();
    dataSaver saver(*desktop, "geneticData", c.attributes);
    for (const std::vector<float>& row : c.rows)
        saver.addLine(row);
    // The counter goes up by one a row whatever the row's length, so the cut, padded and empty
    // rows of the table count too.
    EXPECT_EQ(saver.counter, static_cast<int>(c.rows.size()));
    ASSERT_TRUE(saver.saveOnFile());
    EXPECT_EQ(text("geneticData.csv"), c.file);
    EXPECT_TRUE(log.lines().empty());
}

// The header sets the width of the table. Under two attributes the row 1, 2, 3 loses its 3, and
// under three attributes an empty row becomes 0, 0, 0. Long numbers are rounded to seven digits,
// so 12345678 is written as 1.234568E+07.
INSTANTIATE_TEST_SUITE_P(
    Table, SavedFile,
    ::testing::Values(SavedCase{"NoRows", {"lifetime", "fitness"}, {}, "lifetime, fitness, \n"},
                      SavedCase{"TwoRows", {"overallFitness"}, {{1.5f}, {2.0f}}, "overallFitness, \n1.5, \n2, \n"},
                      SavedCase{"ShortAndExponentForms",
                                {"a", "b", "c", "d"},
                                {{0.7635331f, -0.5f, 6.129676e-05f, 12345678.0f}},
                                "a, b, c, d, \n0.7635331, -0.5, 6.129676E-05, 1.234568E+07, \n"},
                      SavedCase{"LongerRowCut", {"a", "b"}, {{1.0f, 2.0f, 3.0f}}, "a, b, \n1, 2, \n"},
                      SavedCase{
                          "ShorterRowPadded", {"a", "b", "c"}, {{1.0f}, {}}, "a, b, c, \n1, 0, 0, \n0, 0, 0, \n"}),
    outpost::testing::caseName);

using SaverTest = LabFolderTest;

TEST_F(SaverTest, SavingTwiceRewritesEveryRowIntoTheSubFolder) {
    // The backslash in the name separates a folder from the file, and the result is read back as
    // runs/TwiddleTrend.csv.
    dataSaver saver(*desktop, R"(runs\TwiddleTrend)", {"overallFitness"});
    saver.addLine(std::vector<float>{1.5f});
    ASSERT_TRUE(saver.saveOnFile());
    EXPECT_EQ(text("runs/TwiddleTrend.csv"), "overallFitness, \n1.5, \n");
    saver.addLine(std::vector<float>{2.0f});
    ASSERT_TRUE(saver.saveOnFile());
    EXPECT_EQ(text("runs/TwiddleTrend.csv"), "overallFitness, \n1.5, \n2, \n");
}

TEST_F(SaverTest, KeepsGrowingBeyondFiftyThousandRows) {
    constexpr int kRows = 50003;
    dataSaver saver(*desktop, "geneticData", {"lifetime", "fitness"});
    for (int i = 0; i < kRows; ++i)
        saver.addLine(std::vector<float>{static_cast<float>(i), 0.5f});
    EXPECT_EQ(saver.counter, kRows);
    ASSERT_TRUE(saver.saveOnFile());
    const std::string file = text("geneticData.csv");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), kRows + 1);
    EXPECT_TRUE(file.ends_with("\n49999, 0.5, \n50000, 0.5, \n50001, 0.5, \n50002, 0.5, \n"));
}

TEST_F(SaverTest, ACounterSetBackWritesRowsAnewAndSavesOnlyThoseBelowIt) {
    dataSaver saver(*desktop, "geneticData", {"a", "b"});
    saver.addLine(std::vector<float>{1.0f, 2.0f});
    saver.addLine(std::vector<float>{3.0f, 4.0f});
    // Moves the next write back to row 0: 5, 0 replaces 1, 2. The old second row 3, 4 is not below
    // the counter of 1, so it is left out of the file.
    saver.counter = 0;
    saver.addLine(std::vector<float>{5.0f});
    ASSERT_TRUE(saver.saveOnFile());
    EXPECT_EQ(text("geneticData.csv"), "a, b, \n5, 0, \n");
}

TEST_F(SaverTest, AFailedWriteAnswersFalseAndLeavesWhatWasThere) {
    // A folder that already holds the file's name makes the write fail.
    std::filesystem::create_directories(root / "geneticData.csv");
    dataSaver saver(*desktop, "geneticData", {"lifetime", "fitness"});
    saver.addLine(std::vector<float>{1.0f, 2.0f});
    EXPECT_FALSE(saver.saveOnFile());
    EXPECT_TRUE(std::filesystem::is_directory(root / "geneticData.csv"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
}

TEST_F(SaverTest, ARefusedNameAnswersFalse) {
    dataSaver saver(*desktop, R"(..\geneticData)", {"fitness"});
    EXPECT_FALSE(saver.saveOnFile());
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "geneticData.csv"));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace outpost::lab::tuning::test
