/*
 * Feeds small files to dataReader and checks the two rows it returns, or the single error line it
 * logs when a file cannot be used. The last test closes the circle with dataSaver: what one
 * writes, the other must read back to the same floats, under a locale with decimal commas too.
 * Paths are given with a backslash and without an extension, while the files on disk are .csv
 * files in a subfolder.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "LabFolderTest.hpp"
#include "lab/tuning/dataReader.hpp"
#include "lab/tuning/dataSaver.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::tuning::test {
namespace {

// The first line of the file holds names and is not returned, so row0 is its second line and row1
// its third.
struct ReadCase {
    const char* name;
    const char* file;
    std::vector<float> row0;
    std::vector<float> row1;
};

class ReadableFile : public LabFolderTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadableFile, GivesTheSecondAndThirdLinesAsRows) {
    const ReadCase& c = GetParam();
    put("runs/Stat0.csv", c.file);
    const auto rows = dataReader::readFile(*desktop, R"(runs\Stat0)", log);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0], c.row0);
    EXPECT_EQ((*rows)[1], c.row1);
    EXPECT_TRUE(log.lines().empty());
}

// The second line sets the number of values: with one value there, the 3 in "2, 3, " is dropped.
// The comma and blank that close a line add no empty field, nor does a carriage return after them.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadableFile,
    ::testing::Values(ReadCase{"ThreeColumns", "a, b, c, \n1, 2, 3, \n4, 5, 6, \n", {1, 2, 3}, {4, 5, 6}},
                      ReadCase{"WindowsLineEnds", "a, \r\n1.5, \r\n-2, \r\n", {1.5f}, {-2.0f}},
                      ReadCase{"NoFinalLineEnd", "a, \n1, \n2, ", {1}, {2}},
                      ReadCase{"LongerThirdLineAndLaterLinesIgnored", "a, \n1, \n2, 3, \nnot, numbers\n", {1}, {2}},
                      ReadCase{"ExponentForms",
                               "a, b, \n6.129676E-05, 1.234568E+07, \n1e-3, -0.5, \n",
                               {6.129676e-05f, 12345680.0f},
                               {0.001f, -0.5f}}),
    outpost::testing::caseName);

struct UnreadableCase {
    const char* name;
    const char* file;
    const char* why;
};

class UnreadableFile : public LabFolderTest, public ::testing::WithParamInterface<UnreadableCase> {};

// A file that exists but cannot be used gives exactly one line, at error level, with the name as
// the caller passed it.
TEST_P(UnreadableFile, GivesNothingWithOneLineNamingTheFileAndWhy) {
    const UnreadableCase& c = GetParam();
    put("runs/Stat0.csv", c.file);
    EXPECT_FALSE(dataReader::readFile(*desktop, R"(runs\Stat0)", log));
    const std::vector<engine::LogLine> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0].text;
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(line.find(R"("runs\Stat0")"), std::string::npos) << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << line;
}

// Fields are counted from 1. A value counts only with a comma behind it, so the file without
// commas has no value at all. The newline ending "1, 2, " does not begin a third line, but one
// more newline does: that empty line then fails at its field 1.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableFile,
    ::testing::Values(UnreadableCase{"Empty", "", "fewer than three lines"},
                      UnreadableCase{"HeaderOnly", "a, b, \n", "fewer than three lines"},
                      UnreadableCase{"OneDataLine", "a, b, \n1, 2, \n", "fewer than three lines"},
                      UnreadableCase{"ShortThirdLine", "a, b, c, \n1, 2, 3, \n4, 5\n", "fewer than the 3 values"},
                      UnreadableCase{"NotANumber", "a, b, \n1, x, \n1, 2, \n", "field 2 of its second line"},
                      UnreadableCase{"EmptyThirdLine", "a, \n1, \n\n", "field 1 of its third line"},
                      UnreadableCase{"NoValue", "a, \n\n1, \n", "no value"},
                      UnreadableCase{"NoComma", "a\n1\n2\n", "no value"}),
    outpost::testing::caseName);

using ReaderTest = LabFolderTest;

TEST_F(ReaderTest, AMissingFileGivesNothingAndLeavesTheLoggingToTheCaller) {
    EXPECT_FALSE(dataReader::readFile(*desktop, R"(runs\none)", log));
    // The caller can tell its own story: configReader, for one, logs a not-found line itself.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ReaderTest, ReadsWhatTheSaverWroteWhateverTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string behind the pointer.
    const std::string saved = previous ? previous : "C";
    // German writes a decimal comma, so locale-bound formatting would turn 0.7635331 into
    // 0,7635331, which splits into two fields. When the locale is not installed the call changes
    // nothing, and the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    // The dots in the name are part of it: .csv is added at the end and does not replace what
    // follows the last dot.
    dataSaver saver(*desktop, R"(runs\Stat0.fit #0.5#)", {"Attr1", "Attr2"});
    saver.addLine(std::vector<float>{0.7635331f, -0.5f});
    saver.addLine(std::vector<float>{6.129676e-05f, 1.5f});
    const bool written = saver.saveOnFile().has_value();
    const auto rows = dataReader::readFile(*desktop, R"(runs\Stat0.fit #0.5#)", log);
    // Restored before the first ASSERT, since a failing one returns at once and would leave the
    // whole process in the German locale.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(written);
    EXPECT_EQ(text("runs/Stat0.fit #0.5#.csv"), "Attr1, Attr2, \n0.7635331, -0.5, \n6.129676E-05, 1.5, \n");
    ASSERT_TRUE(rows);
    // Exact equality: the digits written are enough to give these same floats back.
    EXPECT_EQ((*rows)[0], (std::vector<float>{0.7635331f, -0.5f}));
    EXPECT_EQ((*rows)[1], (std::vector<float>{6.129676e-05f, 1.5f}));
}

}  // namespace
}  // namespace outpost::lab::tuning::test
