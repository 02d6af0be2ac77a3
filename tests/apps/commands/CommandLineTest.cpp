// The command line as a newcomer meets it: a mistyped word is answered with what was typed and
// the nearest valid one, a value of the wrong kind with the kind expected, and every option a
// help text names is one its command has.

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include "apps/cli/CommandWords.hpp"
#include "apps/commands/Commands.hpp"
#include "support/CaseNames.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::apps {
namespace {

// One command line, without the program's name, and the answer it should get.
struct Words {
    const char* name;
    std::vector<std::string> args;
    // Empty when the words are all known.
    std::string answer;
};

class CommandLine : public ::testing::TestWithParam<Words> {};

// Checks the words against the real command tree in this process, without parsing or running a
// command.
TEST_P(CommandLine, AnUnknownWordIsNamedWithTheNearestKnownOne) {
    CLI::App app;
    int exitCode = 0;
    addCommands(app, exitCode);
    const engine::Result<> known = checkWords(app, GetParam().args);
    // Success is turned into an empty string, so a single comparison covers both outcomes and a
    // failure prints the unexpected answer.
    EXPECT_EQ(known ? std::string() : known.error(), GetParam().answer);
}

// In the joined form the answer names only the part before the equals sign. The rows with an empty
// answer guard against false alarms: "-5,2,9" and "-7" begin with a dash but are values, and the
// words after "help" are commands.
INSTANTIATE_TEST_SUITE_P(
    Typos, CommandLine,
    ::testing::Values(
        Words{"ACommandOneLetterShort",
              {"lab", "circut"},
              "unknown command 'circut'; did you mean 'circuit'? (see outpost lab --help)"},
        Words{"TwoLettersSwapped",
              {"lab", "genetci", "--generations", "2"},
              "unknown command 'genetci'; did you mean 'genetic'? (see outpost lab --help)"},
        Words{"AnOption",
              {"play", "--levle", "3"},
              "unknown option '--levle'; did you mean '--level'? (see outpost play --help)"},
        Words{"AnOptionWithItsValueJoined",
              {"lab", "fly", "--gians=x.csv"},
              "unknown option '--gians'; did you mean '--gains'? (see outpost lab fly --help)"},
        Words{"NothingNear", {"xyzzy"}, "unknown command 'xyzzy' (see outpost --help)"},
        Words{"OptionsWithTheirValues", {"lab", "circuit", "--seconds", "5", "--markers", "0,6,0;9,6,0"}, ""},
        Words{"ANegativeValue", {"lab", "fly", "--to", "-5,2,9"}, ""},
        Words{"ANegativeNumberAsAPositionalValue", {"prefs", "set", "low", "-7", "--type", "int"}, ""},
        Words{"TheHelpOfACommand", {"help", "lab", "maze"}, ""}),
    outpost::testing::caseName);

// The options a command's own texts name, such as "--at" in "--screenshot"'s help.
void expectNamedOptionsExist(const CLI::App& command) {
    // Matches two dashes and lower-case words, as in "--at" or "--some-name", and stops at the
    // first other character, so a value shown after the name is left out. It is static so that the
    // recursion compiles it once.
    static const std::regex kOption("--[a-z][a-z-]*");
    // The newlines between the texts keep the end of one from running into the start of the next.
    std::string texts = command.get_description() + "\n" + command.get_footer();
    for (const CLI::Option* option : command.get_options())
        texts += "\n" + option->get_description();
    // The iterator points into texts, so the string must not change while the loop runs.
    for (auto it = std::sregex_iterator(texts.begin(), texts.end(), kOption); it != std::sregex_iterator(); ++it) {
        // The lookup that gives null instead of throwing lets one run report every wrong name.
        // Only this command's own options count, not those of its parent.
        const bool has = command.get_option_no_throw(it->str()) != nullptr;
        EXPECT_TRUE(has) << "outpost " << commandPath(command) << " names " << it->str() << ", which it does not have";
    }
    // Without a filter CLI11 returns the subcommands that were parsed, and nothing is parsed here.
    // A filter that accepts all returns the declared ones, and the recursion ends at commands that
    // have none.
    for (const CLI::App* sub : command.get_subcommands([](const CLI::App*) { return true; }))
        expectNamedOptionsExist(*sub);
}

TEST(HelpTexts, NameOnlyOptionsTheirCommandHas) {
    CLI::App app;
    int exitCode = 0;
    addCommands(app, exitCode);
    expectNamedOptionsExist(app);
}

class Program : public outpost::testing::ScratchFolderTest {
protected:
    // Takes args by value, since the program's path is put in front of them.
    outpost::testing::ProcessOutcome run(std::vector<std::string> args) {
        args.insert(args.begin(), OUTPOST_BINARY);
        return outpost::testing::runProcess(args, root);
    }
};

TEST_F(Program, SaysItsVersionAndBuild) {
    const auto said = run({"--version"});
    EXPECT_EQ(said.status, 0);
    // regex_match must cover the whole output, so extra text or a missing final newline fails the
    // test.
    EXPECT_TRUE(std::regex_match(said.out, std::regex("outpost [0-9]+\\.[0-9]+\\.[0-9]+ \\([A-Za-z]+ build\\)\n")))
        << said.out;
}

// Two kinds of mistake, an unknown word and a value of the wrong type, must end with the same
// status. The error text is compared whole, so each answer is one line with nothing around it.
TEST_F(Program, AnswersAMistakeWithExitStatusTwo) {
    const auto typo = run({"lab", "circut"});
    EXPECT_EQ(typo.status, 2);
    EXPECT_EQ(typo.err, "outpost: unknown command 'circut'; did you mean 'circuit'? (see outpost lab --help)\n");
    const auto kind = run({"lab", "circuit", "--seconds", "abc"});
    EXPECT_EQ(kind.status, 2);
    EXPECT_EQ(kind.err, "outpost: lab circuit: --seconds expects a number, not 'abc'\n");
}

TEST_F(Program, PrintsACommandsHelpAsItsOwnHelpFlagDoes) {
    const auto help = run({"help", "lab", "maze"});
    EXPECT_EQ(help.status, 0);
    // Comparing the two outputs leaves the help text free to change. The status check above rules
    // out that the two agree only because the help command failed.
    EXPECT_EQ(help.out, run({"lab", "maze", "--help"}).out);
}

}  // namespace
}  // namespace outpost::apps
