#pragma once
// What the laboratory's tuning commands share: their options, the seed drawn when none is given,
// the desktop folder and its run-<i> sub-folders, the seed file copied into each, the runs on
// parallel threads under a stop signal, each stepping its search's manager and showing its steps,
// and the summary, table or JSON, and plot. A command describes only its search.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/cli/RunProgress.hpp"
#include "apps/cli/StopSignal.hpp"
#include "apps/commands/TuningReport.hpp"
#include "engine/jobs/TurnedRun.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/TuningFrames.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// The status line's text is made once a simulated second, not every frame: the line shows a
// few times a wall second at most, and a run goes through hundreds of simulated seconds in one.
inline constexpr long kStatusFrames = 60;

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

// Adds the command to lab with the tuning options, the snapshots' folder defaulting to folder;
// once the line is parsed the runs go and exitCode gets their status.
void addTuningCommand(CLI::App& lab, const TuningCommand& tuning, std::string folder, TuningRunner run, int& exitCode);

// "run 2 " before a run's lines when there are several runs.
std::string runPrefix(const TuningOptions& options, int run);

// The scene's files as the options ask for them: the snapshots' folder and whether they are
// written, and the seed file that the command placed in the folder as from.csv.
template <class SceneOptions>
void setFileOptions(const TuningOptions& options, SceneOptions& scene) {
    scene.folder = options.folder;
    scene.autoSave = options.autosave;
    scene.readFile = !options.from.empty();
    scene.PathFileToRead = "from";
}

// Steps the manager's world for a turn, or until done(), a stop is asked for or a file could not
// be written, calling shown() after every frame and putting status() on the status line once a
// simulated second. False once the run is over, and then endTuning ends it.
template <class Manager>
bool stepTurn(engine::World& world, const Manager& manager, const TuningOptions& options, int run,
              RunProgress& progress, const std::function<bool()>& done, const std::function<void()>& shown,
              const std::function<std::string()>& status) {
    for (long frame = 0; frame < lab::scenes::kTurnFrames; ++frame) {
        if (manager.failed() || manager.writeFailure() || done() || StopSignal::requested()) return false;
        world.runFrame(lab::scenes::kTuningFrame);
        shown();
        if (world.time().frameCount % kStatusFrames == 0) progress.bar(runPrefix(options, run) + status());
    }
    return true;
}

// One more frame, in which the manager writes its log. False when the manager refused to start
// (the few lines it logged, which say why, go to progress) or a file could not be written (said
// through progress, with its path and the reason).
template <class Manager>
bool endTuning(engine::World& world, Manager& manager, std::string_view command, const TuningOptions& options, int run,
               RunProgress& progress) {
    if (manager.failed()) {
        for (const engine::LogLine& line : world.log().lines())
            progress.line(runPrefix(options, run) + line.text);
        return false;
    }
    if (!manager.writeFailure()) {
        manager.save = true;
        world.runFrame(lab::scenes::kTuningFrame);
    }
    if (const std::optional<std::string>& failure = manager.writeFailure()) {
        progress.line(runPrefix(options, run) + std::string(command) + ": " + *failure + "; the run stopped there");
        return false;
    }
    return true;
}

// The status line of a run: its simulated seconds, the step under way and the best fitness so far.
std::string statusText(double simulated, const TuningWords& words, int current, std::optional<float> best);

// One run of a search, a turn at a time, until done or a stop is asked for; then the manager
// writes its log. Search describes the search to its command:
// - kCommand, its TuningCommand;
// - Scene, the options of its scene, and build(world, scene), which builds it and answers its
//   manager;
// - step(manager, k), step k (from 0) once it has ended, nullopt before;
// - done(manager, ended, wanted), whether the run is over with ended steps of the wanted (0: all);
// - current(manager), the step under way, and bestSoFar(manager), the best fitness so far;
// - best(manager, run), the run's best fitness and genes, once the manager has written them to
//   their file, its steps given.
template <class Search>
engine::TurnedRun<std::optional<TuningRun>> runSearch(const TuningOptions& options, std::uint32_t seed,
                                                      std::filesystem::path folder, int run, RunProgress& progress) {
    engine::World world(engine::WorldOptions{.seed = seed, .echoLog = false, .desktopFolder = folder});
    typename Search::Scene scene;
    setFileOptions(options, scene);
    auto& manager = Search::build(world, scene);
    const TuningWords& words = Search::kCommand.words;
    const auto wanted = static_cast<std::size_t>(options.limit);
    std::size_t shown = 0;
    const auto done = [&] { return Search::done(manager, shown, wanted); };
    const auto show = [&] {
        while (const std::optional<TuningStep> step = Search::step(manager, shown)) {
            progress.line(runPrefix(options, run) + stepLine(*step, static_cast<int>(shown) + 1, words));
            ++shown;
        }
    };
    const auto status = [&] {
        return statusText(world.time().time, words, Search::current(manager), Search::bestSoFar(manager));
    };
    while (stepTurn(world, manager, options, run, progress, done, show, status))
        co_await engine::endOfTurn();
    if (!endTuning(world, manager, Search::kCommand.name, options, run, progress)) co_return std::nullopt;
    TuningRun result;
    result.seed = seed;
    for (std::size_t k = 0; wanted == 0 || k < wanted; ++k) {
        const std::optional<TuningStep> step = Search::step(manager, k);
        if (!step) break;
        result.steps.push_back(*step);
    }
    Search::best(manager, result);
    if (const std::optional<std::string>& failure = manager.writeFailure()) {
        progress.line(runPrefix(options, run) + std::string(Search::kCommand.name) + ": " + *failure);
        co_return std::nullopt;
    }
    co_return result;
}

// Adds the command Search describes (as runSearch asks) to lab.
template <class Search>
void addTuningCommand(CLI::App& lab, int& exitCode) {
    addTuningCommand(lab, Search::kCommand, typename Search::Scene{}.folder, runSearch<Search>, exitCode);
}

}  // namespace outpost::apps
