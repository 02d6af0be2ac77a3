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

#include "apps/cli/RunProgress.hpp"
#include "apps/cli/StopSignal.hpp"
#include "apps/commands/TuningReport.hpp"
#include "engine/jobs/TurnedRun.hpp"
#include "engine/scene/World.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

inline constexpr float kTuningFrame = 1.0f / 60.0f;
// The status line's text is made once a simulated second, not every frame: the line shows a
// few times a wall second at most, and a run goes through hundreds of simulated seconds in one.
inline constexpr long kStatusFrames = 60;
// A run's turn is five simulated seconds, some milliseconds of work: runs of unequal cost then
// end within that of each other, and a run that moves to another core on its next turn, where
// its world is not in the caches, loses a small share of a turn reloading it.
inline constexpr long kTurnFrames = 300;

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
};

// One run, a turn at a time, in a world of its own seeded with seed and with folder as its
// desktop folder; the seed file, if any, is folder\<options.folder>\from.csv. nullopt when it
// refused to start (it said why through progress).
using TuningRunner = std::function<engine::TurnedRun<std::optional<TuningRun>>(
    const TuningOptions& options, std::uint32_t seed, std::filesystem::path folder, int run, RunProgress& progress)>;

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

// The scene's files as the options ask for them: the snapshots' folder and whether they are
// written, and the seed file that the command copied into the folder as from.csv.
template <class SceneOptions>
void setFileOptions(const TuningOptions& options, SceneOptions& scene) {
    scene.folder = options.folder;
    scene.autoSave = options.autosave;
    scene.readFile = !options.from.empty();
    scene.PathFileToRead = "from";
}

// Steps the manager's world for a turn, or until done() or a stop is asked for, calling shown()
// after every frame and putting status() on the status line once a simulated second. False once
// the run is over, and then endTuning ends it.
template <class Manager>
bool stepTurn(engine::World& world, const Manager& manager, const TuningOptions& options, int run,
              RunProgress& progress, const std::function<bool()>& done, const std::function<void()>& shown,
              const std::function<std::string()>& status) {
    for (long frame = 0; frame < kTurnFrames; ++frame) {
        if (manager.failed() || done() || StopSignal::requested()) return false;
        world.runFrame(kTuningFrame);
        shown();
        if (world.time().frameCount % kStatusFrames == 0) progress.bar(runPrefix(options, run) + status());
    }
    return true;
}

// One more frame, in which the manager writes its log. False when the manager refused to start:
// the few lines it logged, which say why, go to progress.
template <class Manager>
bool endTuning(engine::World& world, Manager& manager, const TuningOptions& options, int run, RunProgress& progress) {
    if (manager.failed()) {
        for (const engine::LogLine& line : world.log().lines())
            progress.line(runPrefix(options, run) + line.text);
        return false;
    }
    manager.save = true;
    world.runFrame(kTuningFrame);
    return true;
}

}  // namespace outpost::apps
