#pragma once
// What a tuning run is asked for on the command line, and what a tuning command is: its name, its
// words, and how it seeds a search from genes that come without their spreads or steps.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/commands/TuningReport.hpp"

namespace outpost::apps {

struct TuningOptions {
    int limit = 0;                      // generations or experiments; 0: until interrupted
    std::optional<std::uint32_t> seed;  // of the first run; drawn when left out
    std::string desktop;
    std::string folder;
    bool autosave = false;
    std::string from;
    bool json = false;
    std::string plot;
    int runs = 1;  // independent runs
    int jobs = 1;  // runs at a time, one thread each
    // A folder whose runs go on from their checkpoints, in place of the desktop folder.
    std::string resume;
    // The options of the run's own that the command line names (--seed, --runs...): on --resume
    // they must be the checkpoint's, and the others are taken from it.
    std::vector<std::string> given;
};

// What a tuning command is called, how it words its runs, and how it seeds a search from genes
// that come without their spreads or steps.
struct TuningCommand {
    std::string_view name;        // "lab genetic"
    std::string_view subcommand;  // "genetic"
    std::string_view description;
    TuningWords words;
    std::string_view limitOption;  // "--generations"
    std::string_view plotTitle;
    // What the second row of a seed file is to the search ("spreads"), and what the search takes
    // when there is none.
    std::string_view seedSecondRow;
    std::string_view defaultSecondRow;
    std::vector<float> (*firstSecondRow)(std::span<const float> genes);
};

// Where run i of runs keeps its files: the desktop folder itself for a single run.
inline std::filesystem::path runFolder(const std::filesystem::path& desktop, int runs, int run) {
    return runs == 1 ? desktop : desktop / ("run-" + std::to_string(run));
}

}  // namespace outpost::apps
