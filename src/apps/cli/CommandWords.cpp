/*
 * Walks the words of a command line down the tree of subcommands and turns a word that names
 * nothing into a message. checkWords keeps the command reached so far and looks each word up
 * there; on a miss, unknown asks nearestWord for a suggestion and commandPath for the command
 * whose help to name. conversionText does its work after a parse has failed, following the
 * subcommands that were parsed. The application is only read, and messages are returned, not
 * printed.
 */
#include "apps/cli/CommandWords.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <CLI/CLI.hpp>

namespace outpost::apps {
namespace {

// Optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbouring letters, each one edit.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // d[i][j] is the number of edits that turn the first i letters of a into the first j of b. The
    // extra row and column stand for the empty beginnings, so empty words need no case of their
    // own.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    std::iota(d[0].begin(), d[0].end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two letters swapped cost one edit on top of what came before both: "lba" against
            // "lab" takes d[1][1] + 1 = 1, where two substitutions would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

std::vector<std::string> subcommandNames(const CLI::App& app) {
    std::vector<std::string> names;
    // With a filter CLI11 lists the subcommands defined, without one only those already parsed;
    // these names are needed before any parse.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(sub->get_name());
    return names;
}

std::vector<std::string> optionNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
        // CLI11 keeps names without their dashes, so they are put back to match the word as typed.
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
        for (const std::string& name : option->get_snames())
            names.push_back("-" + name);
    }
    return names;
}

// check_name is CLI11's own comparison, so aliases and ignored case count here as they do in the
// parse. Null when nothing matches.
const CLI::App* subcommandNamed(const CLI::App& app, const std::string& name) {
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->check_name(name)) return sub;
    return nullptr;
}

bool takesPositionals(const CLI::App& app) {
    const auto options = app.get_options();
    // nonpositional() is true for an option with any dashed name, so only purely positional ones
    // count.
    return std::ranges::any_of(options, [](const CLI::Option* option) { return !option->nonpositional(); });
}

// For "fyl" typed after lab, with "fly" a candidate: unknown command 'fyl'; did you mean 'fly'?
// (see outpost lab --help).
std::string unknown(const CLI::App& at, std::string_view kind, const std::string& word,
                    const std::vector<std::string>& candidates) {
    std::string text = "unknown " + std::string(kind) + " '" + word + "'";
    if (const std::string nearest = nearestWord(word, candidates); !nearest.empty())
        text += "; did you mean '" + nearest + "'?";
    const std::string path = commandPath(at);
    return text + " (see outpost " + (path.empty() ? "" : path + " ") + "--help)";
}

// What a value of an option's type is, in words.
std::string kindOf(const std::string& type) {
    // Beginnings are compared because CLI11 appends the descriptions of validators to the type, as
    // in "INT:INT in [1 - 5]".
    if (type.starts_with("FLOAT")) return "a number";
    if (type.starts_with("UINT")) return "a whole number from 0";
    if (type.starts_with("INT")) return "a whole number";
    if (type.empty() || type == "TEXT") return "a value";
    return "a value of the form " + type;
}

}  // namespace

std::string nearestWord(std::string_view word, const std::vector<std::string>& candidates) {
    std::string best;
    // One more than the most edits accepted, since the test below is strict: words of up to 8
    // letters may differ by 2 edits, one of 9 by 3.
    std::size_t bestDistance = std::max<std::size_t>(2, word.size() / 3) + 1;
    for (const std::string& candidate : candidates) {
        // Of equally near candidates the first stays.
        if (const std::size_t distance = editDistance(word, candidate); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

engine::Result<> checkWords(const CLI::App& app, const std::vector<std::string>& args) {
    const CLI::App* at = &app;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // What follows "--" is positional by convention, so it is not looked up.
        if (word == "--") break;
        // "-7" or "-.5" is a negative number, a value; "-x" or "--x" an option.
        const bool option =
            word.size() > 1 && word[0] == '-' && !(std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
        if (option) {
            // "--seconds=5" is looked up as "--seconds"; without '=' find gives npos and substr
            // keeps the whole word.
            const std::string name = word.substr(0, word.find('='));
            const CLI::Option* option = at->get_option_no_throw(name);
            if (!option) return engine::fail(unknown(*at, "option", name, optionNames(*at)));
            // An option's value is the next word unless it came after '='.
            if (name == word && option->get_items_expected_max() > 0) ++i;
            continue;
        }
        // Subcommands are tried before positionals, and from here on words are looked up in the
        // one found, not in its parents.
        if (const CLI::App* sub = subcommandNamed(*at, word)) {
            at = sub;
            continue;
        }
        // A command with positionals accepts any word here, and the parser judges it later.
        if (!takesPositionals(*at)) return engine::fail(unknown(*at, "command", word, subcommandNames(*at)));
    }
    return {};
}

std::string conversionText(const CLI::App& app, const std::string& parserText) {
    constexpr std::string_view kPrefix = "Could not convert: ";
    // The first " = " ends the name, so a value that contains one stays whole. "Could not convert:
    // --seconds = abc" under lab fly becomes "lab fly: --seconds expects a number, not 'abc'".
    const std::size_t equals = parserText.find(" = ");
    if (!parserText.starts_with(kPrefix) || equals == std::string::npos) return parserText;
    const std::string name = parserText.substr(kPrefix.size(), equals - kPrefix.size());
    const std::string value = parserText.substr(equals + 3);
    // The deepest command parsed is the one whose option it was.
    const CLI::App* at = &app;
    while (!at->get_subcommands().empty())
        at = at->get_subcommands().front();
    const CLI::Option* option = at->get_option_no_throw(name);
    // An option that is not found leaves the type empty, which kindOf words as "a value".
    const std::string type = option ? option->get_type_name() : "";
    const std::string path = commandPath(*at);
    return (path.empty() ? "" : path + ": ") + name + " expects " + kindOf(type) + ", not '" + value + "'";
}

std::string commandPath(const CLI::App& command) {
    std::string path;
    // Climbs from the command to the root, putting each name in front; the root has no parent, so
    // the loop stops before its name and the root's own path is empty.
    for (const CLI::App* at = &command; at->get_parent() != nullptr; at = at->get_parent())
        path = at->get_name() + (path.empty() ? "" : " " + path);
    return path;
}

}  // namespace outpost::apps
