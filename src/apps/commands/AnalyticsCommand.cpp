/*
 * Finds the data folder, opens the event file in it and prints its events as tab-separated lines.
 * addAnalyticsCommand declares the command and its option; the callback runs list once the words
 * are parsed and stores its status in exitCode. Problems with the folder, the file or the reading
 * all end in kExitFailed.
 */
#include "apps/commands/AnalyticsCommand.hpp"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "apps/cli/ExitCode.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/AnalyticsEventFile.hpp"
#include "engine/store/DataFolder.hpp"

namespace outpost::apps {

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsEventFile;

struct AnalyticsOptions {
    std::string dataDir;
};

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int list(const AnalyticsOptions& options) {
    // Left empty without --data, so that resolve can tell a folder asked for from the default.
    std::optional<fs::path> explicitDir;
    if (!options.dataDir.empty()) explicitDir = fs::path(options.dataDir);
    const engine::DataFolder folder = engine::DataFolder::resolve(explicitDir);
    if (const engine::Result<> usable = folder.usable(); !usable) {
        std::cerr << "analytics list: cannot read the data folder " << folder.path().string() << " (" << usable.error()
                  << ")\n";
        return kExitFailed;
    }
    const fs::path file = folder.path() / AnalyticsEventFile::kFileName;
    std::error_code ec;
    // Nothing logged yet is an empty list, not a reason to create the file.
    if (!fs::exists(file, ec)) return kExitOk;
    engine::Log log(true);
    AnalyticsEventFile events(file, log);
    // A damaged file was moved aside (logged): what it held is not listed.
    if (!events.isOpen() || !events.movedAside().empty()) return kExitFailed;
    const AnalyticsEventFile::EventList list = events.readEvents();
    for (const auto& event : list.events) {
        printLine(event.time + "\t" + std::to_string(event.session) + "\t" + event.userId + "\t" + event.name);
    }
    // Events that could be read are printed even when the list is incomplete; only the status
    // tells a script that some are absent.
    return list.complete ? kExitOk : kExitFailed;
}

}  // namespace

void addAnalyticsCommand(CLI::App& app, int& exitCode) {
    // CLI11 keeps a reference to dataDir and the callback runs after this function has returned,
    // so the callback's copy of the pointer keeps the options alive.
    auto options = std::make_shared<AnalyticsOptions>();
    CLI::App* analytics = app.add_subcommand("analytics", "Read the analytics events stored on this machine");
    // A bare "analytics" is refused by the parser.
    analytics->require_subcommand(1);

    CLI::App* listCommand = analytics->add_subcommand(
        "list", "Print every stored event as time<TAB>session<TAB>user id<TAB>name, oldest first");
    listCommand
        ->add_option("--data", options->dataDir,
                     "Data folder holding analytics.sqlite3 (default: $OUTPOST_DATA, else "
                     "$XDG_DATA_HOME/outpost, else ~/.local/share/outpost)")
        ->type_name("DIR");
    listCommand->callback([options, &exitCode] { exitCode = list(*options); });
}

}  // namespace outpost::apps
