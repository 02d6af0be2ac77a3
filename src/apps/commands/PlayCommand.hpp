#pragma once
// `outpost play`: start a level without the menu and play it headless, play the game in a
// desktop window (--window), or hand it to the automation driver (--driver).

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// Adds the `play` subcommand to app; its handler stores the exit status in exitCode, which
// must outlive app's parse. The game's log goes to standard error.
void addPlayCommand(CLI::App& app, int& exitCode);

}  // namespace outpost::apps
