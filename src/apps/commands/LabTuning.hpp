#pragma once
// What the laboratory's tuning commands share: their options, the seed drawn when none is given,
// the desktop folder and its run-<i> sub-folders, the seed file placed in each, the runs on
// parallel threads under a stop signal, each stepping its search's manager, showing its steps and
// keeping its checkpoint, or going on from one, and the summary, table or JSON, and plot. A
// command describes only its search.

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
#include "apps/commands/TuningCheckpoint.hpp"
#include "apps/commands/TuningOptions.hpp"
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

// One run, a turn at a time, in a world of its own seeded with seed and with folder as its
// desktop folder, or going on from resumed; the seed file, if any, is folder\<options.folder>\from.csv.
// nullopt when it refused to start or could not write a file (it said why through progress).
using TuningRunner = std::function<engine::TurnedRun<std::optional<TuningRun>>(
    const TuningOptions& options, std::uint32_t seed, std::filesystem::path folder, int run, RunProgress& progress,
    std::optional<TuningCheckpoint::Resumption> resumed)>;

// A search to the command line: its runs, and whether a checkpoint reads into one.
struct TuningSearch {
    TuningRunner run;
    TuningCheckpoint::Readable readable;
};

// Adds the command to lab with the tuning options, the snapshots' folder defaulting to folder;
// once the line is parsed the runs go and exitCode gets their status.
void addTuningCommand(CLI::App& lab, const TuningCommand& tuning, std::string folder, TuningSearch search,
                      int& exitCode);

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

// The world and the manager as the checkpoint, read past its head, left them; a failure says where
// it does not read whole.
template <class Manager>
engine::Result<> resumeFrom(lab::tuning::CheckpointReader& in, engine::World& world, Manager& manager) {
    in.world(world);
    if (engine::Result<> resumed = manager.resume(in); !resumed) return resumed;
    return in.finish();
}

// One run of a search, a turn at a time, until done or a stop is asked for; then the manager
// writes its log. At every boundary between its steps it replaces its checkpoint; resumed from one
// taken at a boundary, it goes on from there. Search describes the search to its command:
// - kCommand, its TuningCommand;
// - Scene, the options of its scene, and build(world, scene), which builds it and answers its
//   manager, whose writeCheckpoint and resume keep its state;
// - step(manager, k), step k (from 0) once it has ended, nullopt before;
// - boundary(manager), the steps ended when the manager stands between two, nullopt else;
// - done(manager, ended, wanted), whether the run is over with ended steps of the wanted (0: all);
// - current(manager), the step under way, and bestSoFar(manager), the best fitness so far;
// - best(manager, run), the run's best fitness and genes, once the manager has written them to
//   their file, its steps given.
template <class Search>
engine::TurnedRun<std::optional<TuningRun>> runSearch(const TuningOptions& options, std::uint32_t seed,
                                                      std::filesystem::path folder, int run, RunProgress& progress,
                                                      std::optional<TuningCheckpoint::Resumption> resumed) {
    const TuningCommand& tuning = Search::kCommand;
    const std::string prefix = runPrefix(options, run) + std::string(tuning.name) + ": ";
    engine::World world(engine::WorldOptions{.seed = seed, .echoLog = false, .desktopFolder = folder});
    typename Search::Scene scene;
    setFileOptions(options, scene);
    auto& manager = Search::build(world, scene);
    const std::filesystem::path checkpoint = TuningCheckpoint::fileOf(folder, tuning);
    std::size_t boundary = 0;
    bool checkpointKept = true;
    const auto keep = [&] {
        lab::tuning::CheckpointWriter out;
        TuningCheckpoint::writeHead(out, tuning, options, run, boundary);
        out.world(world);
        manager.writeCheckpoint(out);
        const engine::Result<> written = TuningCheckpoint::write(checkpoint, out);
        if (!written) progress.line(prefix + written.error() + "; the run stopped there");
        checkpointKept = written.has_value();
    };
    if (resumed && resumed->boundary > 0) {
        if (const engine::Result<> read = resumeFrom(resumed->in, world, manager); !read) {
            progress.line(prefix + "cannot resume from " + resumed->file.string() + ": it is damaged: " + read.error());
            co_return std::nullopt;
        }
        boundary = resumed->boundary;
        progress.line(prefix + "resumed from " + resumed->file.string() + " after " + std::string(tuning.words.step) +
                      " " + std::to_string(boundary));
    }
    const TuningWords& words = tuning.words;
    const auto wanted = static_cast<std::size_t>(options.limit);
    std::size_t shown = 0;
    while (Search::step(manager, shown))
        ++shown;
    const auto done = [&] { return !checkpointKept || Search::done(manager, shown, wanted); };
    const auto show = [&] {
        while (const std::optional<TuningStep> step = Search::step(manager, shown)) {
            progress.line(runPrefix(options, run) + stepLine(*step, static_cast<int>(shown) + 1, words));
            ++shown;
        }
        if (const std::optional<std::size_t> at = Search::boundary(manager); at && *at > boundary) {
            boundary = *at;
            keep();
        }
    };
    const auto status = [&] {
        return statusText(world.time().time, words, Search::current(manager), Search::bestSoFar(manager));
    };
    while (stepTurn(world, manager, options, run, progress, done, show, status))
        co_await engine::endOfTurn();
    if (!checkpointKept || !endTuning(world, manager, tuning.name, options, run, progress)) co_return std::nullopt;
    TuningRun result;
    result.seed = seed;
    for (std::size_t k = 0; wanted == 0 || k < wanted; ++k) {
        const std::optional<TuningStep> step = Search::step(manager, k);
        if (!step) break;
        result.steps.push_back(*step);
    }
    Search::best(manager, result);
    if (const std::optional<std::string>& failure = manager.writeFailure()) {
        progress.line(prefix + *failure);
        co_return std::nullopt;
    }
    co_return result;
}

// Whether the checkpoint reads whole into a run of Search with these options, which is then
// thrown away: the run that goes on from it reads it again.
template <class Search>
engine::Result<> readable(const TuningOptions& options, const TuningCheckpoint::Resumption& resumed) {
    lab::tuning::CheckpointReader in = resumed.in;
    if (resumed.boundary == 0) return in.finish();
    engine::World world;
    typename Search::Scene scene;
    setFileOptions(options, scene);
    return resumeFrom(in, world, Search::build(world, scene));
}

// Adds the command Search describes (as runSearch asks) to lab.
template <class Search>
void addTuningCommand(CLI::App& lab, int& exitCode) {
    addTuningCommand(lab, Search::kCommand, typename Search::Scene{}.folder,
                     TuningSearch{runSearch<Search>, readable<Search>}, exitCode);
}

}  // namespace outpost::apps
