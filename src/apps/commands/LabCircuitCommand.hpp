#pragma once
// `outpost lab circuit`: one drone round a circuit, headless, and a summary of how well it
// followed the route.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

void addLabCircuitCommand(CLI::App& lab, int& exitCode);

}  // namespace outpost::apps
