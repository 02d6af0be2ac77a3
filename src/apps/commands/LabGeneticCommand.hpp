#pragma once
// `outpost lab genetic`: the genetic algorithm tuning the drone's gains, headless, generation
// by generation, in one run or several on parallel threads.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

void addLabGeneticCommand(CLI::App& lab, int& exitCode);

}  // namespace outpost::apps
