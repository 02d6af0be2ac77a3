/*
 * Supplies the twiddle search to the tuning command shared through LabTuning.hpp, as a struct of
 * constants and static functions that holds no state of its own. addTuningCommand takes the struct
 * as its template argument; everything that changes during a run lives in the manager passed to
 * each function. The functions read experiments by index, tell where one ends and when to stop,
 * and last copy the best result into the run.
 */
#include "apps/commands/LabTwiddleCommand.hpp"

#include <cstddef>
#include <optional>

#include "apps/commands/LabTuning.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/twiddleManager.hpp"

namespace outpost::apps {

namespace {

// A run ends once the wanted experiments have all reported or the search ends; then the manager
// writes its trend log.
struct TwiddleSearch {
    static constexpr TuningCommand kCommand{
        .name = "lab twiddle",
        .subcommand = "twiddle",
        .description = "Tune the drone's 24 gains one at a time with the twiddle search, one drone a circuit, headless",
        .words = {"experiment", "experiments", "overall fitness", "experiment time", true},
        .limitOption = "--trials",
        .plotTitle = "Twiddle search: overall fitness by experiment",
        .seedSecondRow = "steps",
        .defaultSecondRow = "the default steps, a tenth of each gene",
        .firstSecondRow = lab::scenes::firstSteps,
    };
    using Scene = lab::scenes::TwiddleSceneOptions;
    using Manager = lab::tuning::twiddleManager;
    static constexpr auto build = &lab::scenes::buildTwiddleScene;

    // One experiment runs at a time, so they end in order.
    static std::optional<TuningStep> step(const Manager& manager, std::size_t k) {
        // With two summaries, k = 0 and 1 are looked up and k = 2 gives nullopt.
        if (k >= manager.experimentSummaries().size()) return std::nullopt;
        const Manager::ExperimentSummary& e = manager.experimentSummaries()[k];
        // A summary can exist before its fitness does; until then it gives the same nullopt as an
        // index past the end.
        if (!e.overallFitness) return std::nullopt;
        return TuningStep{e.overallFitness, std::nullopt, e.killed, e.reported, e.seconds};
    }
    static std::optional<std::size_t> boundary(const Manager& manager) {
        if (!manager.betweenExperiments()) return std::nullopt;
        return manager.experimentSummaries().size();
    }
    static bool done(const Manager& manager, std::size_t ended, std::size_t wanted) {
        // Zero for wanted means no limit, so only the search itself ends the run; with wanted 5
        // the run stops at ended 5 even if the search could go on.
        return manager.finished() || (wanted > 0 && ended >= wanted);
    }
    static int current(const Manager& manager) { return manager.actualGeneration; }
    static std::optional<float> bestSoFar(const Manager& manager) { return manager.bestFitness; }
    static void best(Manager& manager, TuningRun& run) {
        // Without a single step the fitness stays unset, though the genes and their file are still
        // written below.
        if (!run.steps.empty()) run.bestFitness = manager.bestFitness;
        run.bestGenes = manager.bestGenes();
        run.bestFile = manager.saveBestGenes();
        // A run stopped by the wanted count keeps endedBy as it was, since the search did not end
        // by itself.
        if (manager.finished()) run.endedBy = manager.endedBecause();
    }
};

}  // namespace

void addLabTwiddleCommand(CLI::App& lab, int& exitCode) { addTuningCommand<TwiddleSearch>(lab, exitCode); }

}  // namespace outpost::apps
