/*
 * Builds the `lab` subcommand and hangs five commands under it, which all share one exitCode.
 */
#include "apps/LabCommand.hpp"

#include <CLI/CLI.hpp>

#include "apps/LabCircuitCommand.hpp"
#include "apps/LabFlyCommand.hpp"
#include "apps/LabGeneticCommand.hpp"
#include "apps/LabMazeCommand.hpp"
#include "apps/LabTwiddleCommand.hpp"

namespace outpost::apps {

void addLabCommand(CLI::App& app, int& exitCode) {
    CLI::App* lab = app.add_subcommand("lab", "The quadcopter laboratory");
    // CLI11 reads 1 as exactly one command, so a bare `lab` is a parse error.
    lab->require_subcommand(1);
    addLabFlyCommand(*lab, exitCode);
    addLabCircuitCommand(*lab, exitCode);
    addLabMazeCommand(*lab, exitCode);
    addLabGeneticCommand(*lab, exitCode);
    addLabTwiddleCommand(*lab, exitCode);
}

}  // namespace outpost::apps
