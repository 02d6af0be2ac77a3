/*
 * Checks the words given, follows them down the subcommands and prints the help of the last one
 * reached, or of the program when there are none.
 */
#include "apps/commands/HelpCommand.hpp"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "apps/cli/CommandWords.hpp"
#include "apps/cli/ExitCode.hpp"

namespace outpost::apps {

void addHelpCommand(CLI::App& app, int& exitCode) {
    // Filled by the parse and read in the callback, both after this function returns, hence
    // shared. app and exitCode are held by reference and must still exist then.
    auto words = std::make_shared<std::vector<std::string>>();
    CLI::App* help = app.add_subcommand("help", "Print the help of the program, or of the command named");
    help->add_option("command", *words, "A command and its subcommands, such as: lab circuit");
    help->callback([&app, &exitCode, words] {
        // Checked first because get_subcommand throws on an unknown name.
        const engine::Result<> known = checkWords(app, *words);
        if (!known) {
            std::cerr << "outpost: " << known.error() << "\n";
            exitCode = kExitRefused;
            return;
        }
        CLI::App* shown = &app;
        std::string path = app.get_name();  // as --help after the command writes it
        for (const std::string& word : *words) {
            // Each word is looked up in the command before it, so "lab circuit" finds circuit
            // inside lab.
            shown = shown->get_subcommand(word);
            path += " " + shown->get_name();
        }
        // The formatter, not App::help, which would show the help of the help command itself.
        std::cout << shown->get_formatter()->make_help(shown, path, CLI::AppFormatMode::Normal);
        exitCode = kExitOk;
    });
}

}  // namespace outpost::apps
