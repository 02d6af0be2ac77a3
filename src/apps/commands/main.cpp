// The outpost command line: one program, one subcommand per job.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "apps/cli/CommandWords.hpp"
#include "apps/cli/ExitCode.hpp"
#include "apps/commands/Commands.hpp"

namespace {

// Holds the exit status that the subcommands' handlers write to, so exitCode has to live until the
// parse is over.
int run(int argc, char** argv) {
    CLI::App app{"Outpost: a touch-screen shooter and a quadcopter laboratory on one engine"};
    app.set_version_flag("--version",
                         std::string("outpost ") + OUTPOST_VERSION + " (" + OUTPOST_BUILD_TYPE + " build)");
    int exitCode = outpost::apps::kExitOk;
    outpost::apps::addCommands(app, exitCode);

    const std::vector<std::string> words(argv + 1, argv + argc);
    // Checked before the parse, so that an unknown word is refused in the program's own wording
    // and no handler has run.
    if (const outpost::engine::Result<> known = outpost::apps::checkWords(app, words); !known) {
        std::cerr << "outpost: " << known.error() << "\n";
        return outpost::apps::kExitRefused;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ConversionError& e) {
        std::cerr << "outpost: " << outpost::apps::conversionText(app, e.what()) << "\n";
        return outpost::apps::kExitRefused;
    } catch (const CLI::ParseError& e) {
        // Help exits 0; every usage error exits 2, as command-line tools report them.
        return app.exit(e) == 0 ? outpost::apps::kExitOk : outpost::apps::kExitRefused;
    }
    // Without a subcommand the help is printed, and the status stays kExitOk.
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
    }
    return exitCode;
}

}  // namespace

// Whatever escapes run, a handler's exception included, ends as a message on standard error and
// kExitFailed.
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
