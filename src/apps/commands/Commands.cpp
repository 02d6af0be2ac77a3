/*
 * Registers the commands one after another on the same application, all sharing one exitCode; the
 * help lists them in this order.
 */
#include "apps/commands/Commands.hpp"

#include <string>

#include <CLI/CLI.hpp>

#include "apps/commands/AnalyticsCommand.hpp"
#include "apps/commands/HelpCommand.hpp"
#include "apps/commands/LabCommand.hpp"
#include "apps/commands/PlayCommand.hpp"
#include "apps/commands/PrefsCommand.hpp"

namespace outpost::apps {

void addCommands(CLI::App& app, int& exitCode) {
    // At most one command a run; with none the parse still succeeds and no command's callback sets
    // exitCode.
    app.require_subcommand(0, 1);
    addPrefsCommand(app, exitCode);
    addAnalyticsCommand(app, exitCode);
    addPlayCommand(app, exitCode);
    addLabCommand(app, exitCode);
    addHelpCommand(app, exitCode);
}

}  // namespace outpost::apps
