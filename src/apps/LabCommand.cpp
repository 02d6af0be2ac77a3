#include "apps/LabCommand.hpp"

#include <CLI/CLI.hpp>

#include "apps/LabCircuitCommand.hpp"
#include "apps/LabFlyCommand.hpp"

namespace outpost::apps {

void addLabCommand(CLI::App& app, int& exitCode) {
    CLI::App* lab = app.add_subcommand("lab", "The quadcopter laboratory");
    lab->require_subcommand(1);
    addLabFlyCommand(*lab, exitCode);
    addLabCircuitCommand(*lab, exitCode);
}

}  // namespace outpost::apps
