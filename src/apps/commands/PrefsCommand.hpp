#pragma once
// `outpost prefs list|get|set`: read and repair the settings store from the command line.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// Adds the `prefs` subcommand to app; its handlers store their exit status in exitCode,
// which must outlive app's parse. Output goes to standard output, log lines and errors to
// standard error. A refused `set` value exits with 2 and writes nothing.
void addPrefsCommand(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
