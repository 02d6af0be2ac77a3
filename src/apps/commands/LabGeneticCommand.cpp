#include "apps/commands/LabGeneticCommand.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "apps/commands/LabTuning.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/tuning/GAmanager.hpp"

namespace outpost::apps {

namespace {

namespace fs = std::filesystem;

const TuningWords kWords{"generation", "generations", "best", "lifetime"};

TuningStep stepOf(const lab::tuning::GAmanager::GenerationSummary& g) {
    return {g.best, g.mean, g.killed, g.reported, g.lifetime};
}

std::string barText(double simulated, const lab::tuning::GAmanager& manager) {
    const std::optional<float> best = manager.bestFitness();
    return "simulated " + engine::formatDouble(simulated) + " s, generation " + std::to_string(manager.actGeneration) +
           ", best " + (best ? engine::formatFloat(*best) : "none");
}

// Until the last generation's elite is saved (two frames after its summary) or a stop is asked
// for; then the manager writes its log.
engine::TurnedRun<std::optional<TuningRun>> runGenetic(const TuningOptions& options, std::uint32_t seed, fs::path folder,
                                               int run, RunProgress& progress) {
    engine::World world(engine::WorldOptions{.seed = seed, .echoLog = false, .desktopFolder = folder});
    lab::scenes::GeneticSceneOptions scene;
    setFileOptions(options, scene);
    lab::tuning::GAmanager& manager = buildGeneticScene(world, scene);
    const auto& generations = manager.generations();
    const auto wanted = static_cast<std::size_t>(options.limit);
    const auto done = [&] { return wanted > 0 && generations.size() >= wanted && manager.step > 2; };
    std::size_t shown = 0;
    const auto show = [&] {
        for (; shown < generations.size(); ++shown) {
            progress.line(runPrefix(options, run) +
                          stepLine(stepOf(generations[shown]), static_cast<int>(shown) + 1, kWords));
        }
    };
    const auto status = [&] { return barText(world.time().time, manager); };
    while (stepTurn(world, manager, options, run, progress, done, show, status))
        co_await engine::endOfTurn();
    if (!endTuning(world, manager, options, run, progress)) co_return std::nullopt;
    TuningRun result;
    result.seed = seed;
    result.bestFitness = manager.bestFitness();
    result.bestGenes = manager.bestGenes();
    result.bestFile = manager.bestFile();
    const std::size_t kept = wanted > 0 ? std::min(wanted, generations.size()) : generations.size();
    for (std::size_t k = 0; k < kept; ++k)
        result.steps.push_back(stepOf(generations[k]));
    co_return result;
}

}  // namespace

void addLabGeneticCommand(CLI::App& lab, int& exitCode) {
    auto options = std::make_shared<TuningOptions>();
    options->folder = lab::scenes::GeneticSceneOptions{}.folder;
    CLI::App* command = lab.add_subcommand(
        "genetic", "Tune the drone's 24 gains with the genetic algorithm, 30 drones a generation, headless");
    addTuningOptions(*command,
                     {"lab genetic", kWords, "--generations", "Genetic algorithm: fitness by generation", runGenetic},
                     options, exitCode);
}

}  // namespace outpost::apps
