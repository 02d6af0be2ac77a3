#pragma once
// Every command of the outpost program on one application, as main parses them: each stores the
// exit status of what it ran in exitCode.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

void addCommands(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
