#pragma once
// `outpost lab fly`: one drone holding a point, headless, and a summary of how well it held it.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

void addLabFlyCommand(CLI::App& lab, int& exitCode);

}  // namespace outpost::apps
