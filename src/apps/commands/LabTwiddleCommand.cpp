#include "apps/commands/LabTwiddleCommand.hpp"

#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "apps/commands/LabTuning.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/twiddleManager.hpp"

namespace outpost::apps {

namespace {

namespace fs = std::filesystem;

const TuningWords kWords{"experiment", "experiments", "overall fitness", "experiment time"};

TuningStep stepOf(const lab::tuning::twiddleManager::ExperimentSummary& e) {
    return {e.overallFitness, std::nullopt, e.killed, e.reported, e.seconds};
}

std::string barText(double simulated, const lab::tuning::twiddleManager& manager) {
    return "simulated " + engine::formatDouble(simulated) + " s, experiment " +
           std::to_string(manager.actualGeneration) + ", best " + engine::formatFloat(manager.bestFitness);
}

// Until the wanted experiments have all reported, the search ends, or a stop is asked for;
// then the manager writes its trend log.
engine::TurnedRun<std::optional<TuningRun>> runTwiddle(const TuningOptions& options, std::uint32_t seed, fs::path folder,
                                               int run, RunProgress& progress) {
    engine::World world(engine::WorldOptions{.seed = seed, .echoLog = false, .desktopFolder = folder});
    lab::scenes::TwiddleSceneOptions scene;
    setFileOptions(options, scene);
    lab::tuning::twiddleManager& manager = buildTwiddleScene(world, scene);
    const auto& experiments = manager.experimentSummaries();
    const auto wanted = static_cast<std::size_t>(options.limit);
    std::size_t shown = 0;
    const auto done = [&] { return manager.finished() || (wanted > 0 && shown >= wanted); };
    const auto show = [&] {
        // One experiment runs at a time, so they finish in order.
        for (; shown < experiments.size() && experiments[shown].overallFitness; ++shown) {
            progress.line(runPrefix(options, run) +
                          stepLine(stepOf(experiments[shown]), static_cast<int>(shown) + 1, kWords));
        }
    };
    const auto status = [&] { return barText(world.time().time, manager); };
    while (stepTurn(world, manager, options, run, progress, done, show, status))
        co_await engine::endOfTurn();
    if (!endTuning(world, manager, options, run, progress)) co_return std::nullopt;
    TuningRun result;
    result.seed = seed;
    if (shown > 0) result.bestFitness = manager.bestFitness;
    result.bestGenes = manager.bestGenes();
    result.bestFile = manager.lastSnapshotFile();
    for (std::size_t k = 0; k < shown; ++k)
        result.steps.push_back(stepOf(experiments[k]));
    co_return result;
}

}  // namespace

void addLabTwiddleCommand(CLI::App& lab, int& exitCode) {
    auto options = std::make_shared<TuningOptions>();
    options->folder = lab::scenes::TwiddleSceneOptions{}.folder;
    CLI::App* command = lab.add_subcommand(
        "twiddle", "Tune the drone's 24 gains one at a time with the twiddle search, one drone a circuit, headless");
    addTuningOptions(*command,
                     {"lab twiddle", kWords, "--trials", "Twiddle search: overall fitness by experiment", runTwiddle},
                     options, exitCode);
}

}  // namespace outpost::apps
