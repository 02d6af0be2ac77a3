#pragma once
// `outpost lab fly`: one drone flown headless as fast as the machine allows, with a summary
// of how well it held its point.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// Adds the `lab` subcommand to app; its handlers store their exit status in exitCode, which
// must outlive app's parse. The summary goes to standard output, errors to standard error.
void addLabCommand(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
