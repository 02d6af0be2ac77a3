#pragma once
// What the laboratory's tuning commands share: their options, the seed drawn when none is given,
// the desktop folder and its run-<i> sub-folders, the seed file copied into each, the runs on
// parallel threads under a stop signal, and the summary, table or JSON, and plot.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/TuningReport.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

class RunProgress;

struct TuningOptions {
    int limit = 0;  // generations or experiments; 0: until interrupted
    std::optional<std::uint32_t> seed;
    std::string desktop;
    std::string folder;
    bool autosave = false;
    std::string from;
    bool json = false;
    std::string plot;
    int runs = 1;
    int jobs = 1;
};

// One run, in a world of its own seeded with seed and with folder as its desktop folder; the
// seed file, if any, is folder\<options.folder>\from.csv. nullopt when it refused to start
// (it said why through progress).
using TuningRunner =
    std::function<std::optional<TuningRun>(const TuningOptions& options, std::uint32_t seed,
                                           const std::filesystem::path& folder, int run, RunProgress& progress)>;

struct TuningCommand {
    std::string_view name;  // "lab genetic"
    TuningWords words;
    std::string_view limitOption;  // "--generations"
    std::string_view plotTitle;
    TuningRunner run;
};

// Adds the options to command; once the line is parsed the runs go and exitCode gets their status.
void addTuningOptions(CLI::App& command, TuningCommand tuning, std::shared_ptr<TuningOptions> options, int& exitCode);

// "run 2 " before a run's lines when there are several runs.
std::string runPrefix(const TuningOptions& options, int run);

}  // namespace outpost::apps
