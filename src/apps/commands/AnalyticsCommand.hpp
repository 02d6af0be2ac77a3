#pragma once
// `outpost analytics list`: print the analytics events stored on this machine.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// Adds the `analytics` subcommand to app; its handlers store their exit status in exitCode,
// which must outlive app's parse. Events go to standard output, one per line as
// time<TAB>session<TAB>user id<TAB>name, oldest first; log lines go to standard error.
void addAnalyticsCommand(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
