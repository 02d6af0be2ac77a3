// The outpost command line: one program, one subcommand per job.

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "apps/cli/ExitCode.hpp"
#include "apps/commands/AnalyticsCommand.hpp"
#include "apps/commands/LabCommand.hpp"
#include "apps/commands/PlayCommand.hpp"
#include "apps/commands/PrefsCommand.hpp"

namespace {

int run(int argc, char** argv) {
    CLI::App app{"Outpost: a touch-screen shooter and a quadcopter laboratory on one engine"};
    app.require_subcommand(0, 1);
    int exitCode = outpost::apps::kExitOk;
    outpost::apps::addPrefsCommand(app, exitCode);
    outpost::apps::addAnalyticsCommand(app, exitCode);
    outpost::apps::addPlayCommand(app, exitCode);
    outpost::apps::addLabCommand(app, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help exits 0; every usage error exits 2, as command-line tools report them.
        return app.exit(e) == 0 ? outpost::apps::kExitOk : outpost::apps::kExitRefused;
    }
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "outpost: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "outpost: unexpected failure\n";
    }
    return outpost::apps::kExitFailed;
}
