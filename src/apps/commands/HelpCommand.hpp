#pragma once
// `outpost help [COMMAND...]`: the help of the program or of one of its commands, as --help
// after that command prints it.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

void addHelpCommand(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
