// The outpost command line: one program, one subcommand per job.

#include <iostream>

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Outpost: a touch-screen shooter and a quadcopter laboratory on one engine"};
    app.require_subcommand(0, 1);
    int exitCode = 0;

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
    }
    return exitCode;
}
