#pragma once
// `outpost lab`: the laboratory's commands, each flying headless as fast as the machine allows
// and summarising what it saw.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// Adds the `lab` subcommand to app; its handlers store their exit status in exitCode, which
// must outlive app's parse. The summary goes to standard output, errors to standard error.
void addLabCommand(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
