/*
 * Describes the genetic search to the tuning command shared by the laboratory's searches. A struct
 * of constants and static functions is the template's argument: it names the words and options,
 * builds the scene, and reads progress out of the manager. It holds no state of its own, so what
 * it answers comes from the manager it is handed.
 */
#include "apps/commands/LabGeneticCommand.hpp"

#include <cstddef>
#include <optional>

#include "apps/commands/LabTuning.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/tuning/GAmanager.hpp"

namespace outpost::apps {

namespace {

// The spreads are worked out from the scene's default options around the given genes.
std::vector<float> firstSpreads(std::span<const float> genes) {
    return lab::scenes::firstGenerationSpreads(lab::scenes::GeneticSceneOptions{}, genes);
}

// A run ends once the last wanted generation's elite is saved, two frames after its summary.
struct GeneticSearch {
    static constexpr TuningCommand kCommand{
        .name = "lab genetic",
        .subcommand = "genetic",
        .description = "Tune the drone's 24 gains with the genetic algorithm, 30 drones a generation, headless",
        .words = {"generation", "generations", "best", "lifetime"},
        .limitOption = "--generations",
        .plotTitle = "Genetic algorithm: fitness by generation",
        .seedSecondRow = "spreads",
        .defaultSecondRow =
            "the spreads of a first generation around the default gains, twice alpha of each gene "
            "either way",
        .firstSecondRow = firstSpreads,
    };
    using Scene = lab::scenes::GeneticSceneOptions;
    using Manager = lab::tuning::GAmanager;
    static constexpr auto build = &lab::scenes::buildGeneticScene;

    // k counts finished generations from zero; nullopt says that the manager has no summary for it
    // yet.
    static std::optional<TuningStep> step(const Manager& manager, std::size_t k) {
        if (k >= manager.generations().size()) return std::nullopt;
        const Manager::GenerationSummary& g = manager.generations()[k];
        return TuningStep{g.best, g.mean, g.killed, g.reported, g.lifetime};
    }
    // Answers only between generations, with the manager's own generation number.
    static std::optional<std::size_t> boundary(const Manager& manager) {
        if (!manager.betweenGenerations()) return std::nullopt;
        return static_cast<std::size_t>(manager.actGeneration);
    }
    // A wanted count of 0 sets no limit. With 5 wanted and 5 ended, step 2 still goes on and step
    // 3 ends the run, which leaves time for the save.
    static bool done(const Manager& manager, std::size_t ended, std::size_t wanted) {
        return wanted > 0 && ended >= wanted && manager.step > 2;
    }
    static int current(const Manager& manager) { return manager.actGeneration; }
    static std::optional<float> bestSoFar(const Manager& manager) { return manager.bestFitness(); }
    // The manager is not const here because the best genes are also saved, and the run keeps what
    // the save answers.
    static void best(Manager& manager, TuningRun& run) {
        run.bestFitness = manager.bestFitness();
        run.bestGenes = manager.bestGenes();
        run.bestFile = manager.saveBestGenes();
    }
};

}  // namespace

void addLabGeneticCommand(CLI::App& lab, int& exitCode) { addTuningCommand<GeneticSearch>(lab, exitCode); }

}  // namespace outpost::apps
