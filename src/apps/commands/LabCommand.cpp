/*
 * Gathers the laboratory's flights, explorations and searches under one `lab` subcommand, passing
 * each the same exit status to fill.
 */
#include "apps/commands/LabCommand.hpp"

#include <CLI/CLI.hpp>

#include "apps/commands/LabCircuitCommand.hpp"
#include "apps/commands/LabFlyCommand.hpp"
#include "apps/commands/LabGeneticCommand.hpp"
#include "apps/commands/LabMazeCommand.hpp"
#include "apps/commands/LabTwiddleCommand.hpp"

namespace outpost::apps {

void addLabCommand(CLI::App& app, int& exitCode) {
    CLI::App* lab = app.add_subcommand("lab", "The quadcopter laboratory");
    // Exactly one of the commands below must be named; `lab` alone is a parse error.
    lab->require_subcommand(1);
    addLabFlyCommand(*lab, exitCode);
    addLabCircuitCommand(*lab, exitCode);
    addLabMazeCommand(*lab, exitCode);
    addLabGeneticCommand(*lab, exitCode);
    addLabTwiddleCommand(*lab, exitCode);
}

}  // namespace outpost::apps
