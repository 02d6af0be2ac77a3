// The automation driver against lines meant to break it: each is answered with one refusal
// and the driver answers the next command as before.

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The longest line the driver takes, 1048576 bytes; the refusal of a longer one quotes this
// number.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
// Runs a frame, so its answer shows the game still going.
const std::string kGood = "{\"cmd\":\"frames\",\"n\":1}";

// Needed because std::string's fill constructor repeats a single character, not a text.
std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// A frames command of depth levels: arrays nested in member, or objects when objects is set.
// Reading "n" copies the value recursively, as deep as it goes.
std::string nested(const std::string& member, std::size_t depth, bool objects = false) {
    // The command object is itself the first level, so the member holds one level less: depth 65
    // gives 64 arrays inside one object.
    const std::size_t inner = depth - 1;
    // The innermost array may stay empty, but an object's member needs a value, hence the 0 in the
    // middle of the object form.
    const std::string value = objects ? repeated("{\"a\":", inner) + "0" + std::string(inner, '}')
                                      : std::string(inner, '[') + std::string(inner, ']');
    return "{\"cmd\":\"frames\",\"" + member + "\":" + value + "}";
}

// A state command of exactly bytes bytes.
std::string padded(std::size_t bytes) {
    // The head is 22 bytes and the closing quote and brace are 2, so padded(1048576) carries
    // 1048552 letters. bytes must be at least 24, or the unsigned subtraction wraps round.
    const std::string head = "{\"cmd\":\"state\",\"pad\":\"";
    return head + std::string(bytes - head.size() - 2, 'x') + "\"}";
}

// Runs the real program in a child process, so a crash or a hang on a bad line cannot pass
// unnoticed. It shares its name with the class under test, which is therefore written
// outpost::apps::Driver in this file.
class Driver : public outpost::testing::ScratchFolderTest {
protected:
    // The driver's answers, one parsed object per output line.
    std::vector<Json> drive(const std::string& input) {
        // The whole input is handed over at once and the child ends when it runs out. Refused
        // lines must not change the exit status, so 0 is expected here for bad input too.
        const auto child = outpost::testing::runProcess(
            {OUTPOST_BINARY, "play", "--driver", "--data", (root / "data").string()}, root, input);
        EXPECT_EQ(child.status, 0) << child.err;
        std::vector<Json> answers;
        std::istringstream out(child.out);
        // Parsing without exceptions turns a broken output line into a discarded value, which
        // still counts as an answer and then fails the caller's checks.
        for (std::string line; std::getline(out, line);)
            answers.push_back(Json::parse(line, nullptr, false));
        return answers;
    }

    // A folder where the settings file should be: the store cannot write, so keeps values in memory.
    void makeStoreUnwritable() { fs::create_directories(root / "data" / "settings.sqlite3"); }
};

// One line that must be refused, with the name that becomes part of the test's name.
struct BadLine {
    const char* name;
    std::string line;
    // A part of the error that says what was wrong.
    std::string error;
    // Set for a line that is well formed and fails only because the settings cannot be written.
    bool unwritableStore = false;
};

// GoogleTest finds this by argument type and prints the short name; otherwise a failure could dump
// the parameter's raw bytes.
void PrintTo(const BadLine& bad, std::ostream* out) { *out << bad.name; }

// Takes drive() and the unwritable store from the fixture and one BadLine from the parameter list.
class BadLines : public Driver, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadLines, AreRefusedOnceAndTheNextCommandIsAnswered) {
    // Has to happen before the child starts, since the folder must already occupy the settings
    // file's path when the store opens it.
    if (GetParam().unwritableStore) makeStoreUnwritable();
    const auto answers = drive(GetParam().line + "\n" + kGood + "\n");
    // Exactly two answers: an overlong or deeply nested line must not be split into several
    // refusals, nor swallow the good command behind it.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["ok"], false) << answers[0].dump();
    ASSERT_TRUE(answers[0]["error"].is_string()) << answers[0].dump();
    EXPECT_NE(answers[0]["error"].get<std::string>().find(GetParam().error), std::string::npos) << answers[0].dump();
    EXPECT_EQ(answers[1]["ok"], true) << answers[1].dump();
    // The good command is a frames command, so an answer that names a scene shows that the game
    // itself survived, not just the reader of lines.
    EXPECT_EQ(answers[1]["scene"], "startup");
}

// NestedOneTooDeep sits one past the limit of 64, while sixty thousand levels would strain a
// parser that recurses without a bound. The long line is three times the limit. Only the last case
// asks for the unwritable store, by its fourth value. The lambda turns each name into a test name,
// so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Driver, BadLines,
    ::testing::Values(BadLine{"NestedOneTooDeep", nested("n", 65), "nested deeper than 64"},
                      BadLine{"NestedSixtyThousandDeep", nested("n", 60000), "nested deeper than 64"},
                      BadLine{"ObjectsNestedSixtyThousandDeep", nested("n", 60000, true), "nested deeper than 64"},
                      BadLine{"LongerThanOneMebibyte", padded(3 * kMaxLineBytes), "longer than 1048576 bytes"},
                      BadLine{"NotJson", "this is not json", "not a JSON object"},
                      BadLine{"NotAnObject", "[1,2]", "a command is a JSON object"},
                      BadLine{"HugeFrameCount", "{\"cmd\":\"frames\",\"n\":1000000000}", "from 0 to 216000"},
                      BadLine{"NegativeFrameCount", "{\"cmd\":\"frames\",\"n\":-1}", "from 0 to 216000"},
                      BadLine{"SettingThatCannotBeSaved",
                              "{\"cmd\":\"setpref\",\"key\":\"cash\",\"type\":\"int\",\"value\":5}",
                              "could not be saved", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepting side of the bounds in BadLines: 64 levels of arrays and of objects, a line of
// exactly 1048576 bytes, and a frame count of 0. The carriage return after the long line must not
// count towards its length.
TEST_F(Driver, LinesAtTheLimitsAreAnswered) {
    // A hundred brackets inside a text are no nesting, although 100 is more than 64. The escaped
    // quote after them checks that a depth count does not take it for the end of the text.
    const std::string bracketsInText =
        "{\"cmd\":\"setpref\",\"key\":\"k\",\"type\":\"text\",\"value\":\"" + std::string(100, '[') + "\\\"\"}";
    const auto answers = drive(nested("x", 64) + "\n" + nested("y", 64, true) + "\n" + padded(kMaxLineBytes) + "\r\n" +
                               bracketsInText + "\n" + "{\"cmd\":\"frames\",\"n\":0}\n");
    ASSERT_EQ(answers.size(), 5u);
    for (const Json& answer : answers)
        EXPECT_EQ(answer["ok"], true) << answer.dump();
}

}  // namespace
