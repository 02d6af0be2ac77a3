#pragma once
// The words of a command line checked against the commands and options an application really
// has, before it is parsed, so a mistyped one is answered with what was typed and the nearest
// valid word instead of a parser's generic complaint.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// The candidate closest to word by edits (a letter added, dropped, changed or two swapped), or
// empty when none is near enough to be what was meant.
[[nodiscard]] std::string nearestWord(std::string_view word, const std::vector<std::string>& candidates);

// Fails, saying which word and what was probably meant, on the first word of args (the command
// line after the program's name) that names no subcommand or option where it stands.
engine::Result<> checkWords(const CLI::App& app, const std::vector<std::string>& args);

// A parser's "Could not convert: NAME = VALUE" said as what kind of value NAME expects; any
// other text as it is.
[[nodiscard]] std::string conversionText(const CLI::App& app, const std::string& parserText);

// The words that lead from app to a subcommand ("lab circuit"), app's own name left out.
[[nodiscard]] std::string commandPath(const CLI::App& command);

}  // namespace outpost::apps
