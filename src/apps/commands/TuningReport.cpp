/*
 * Turns the results of tuning runs into a printed report or a JSON value. Both forms walk the same
 * TuningRun records and take their wording from TuningWords, so one code path serves either kind
 * of search. A single run is reported on its own, while several also get the mean and spread that
 * spreadOfBest works out. A fitness that is missing is shown as "none" in text and as null in
 * JSON.
 */
#include "apps/commands/TuningReport.hpp"

#include <cmath>

#include "apps/commands/LabArguments.hpp"
#include "engine/core/NumberText.hpp"

namespace outpost::apps {

namespace {

using engine::formatFloat;

std::string text(const std::optional<float>& value) { return value ? formatFloat(*value) : "none"; }

nlohmann::json number(const std::optional<float>& value) {
    return value ? jsonNumber(*value) : nlohmann::json(nullptr);
}

// The runs' best fitness: their mean and their standard deviation, of those that have one.
std::pair<std::optional<double>, std::optional<double>> spreadOfBest(const std::vector<TuningRun>& runs) {
    double sum = 0.0;
    // Sums of values and of squares are enough for mean and deviation in one pass; they are kept
    // in double to lose less precision than float would.
    double squares = 0.0;
    int count = 0;
    for (const TuningRun& run : runs) {
        // A run without a fitness counts neither in the sums nor in the divisor.
        if (!run.bestFitness) continue;
        sum += *run.bestFitness;
        squares += static_cast<double>(*run.bestFitness) * *run.bestFitness;
        ++count;
    }
    // Returns two empty values instead of dividing by zero.
    if (count == 0) return {};
    const double mean = sum / count;
    // The mean of the squares less the square of the mean, over all counted runs: bests 1 and 3
    // give mean 2 and sqrt(10 / 2 - 4) = 1. Rounding can bring the difference just below zero,
    // where the root would be NaN, hence the max.
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

}  // namespace

std::string stepLine(const TuningStep& step, int number, const TuningWords& words) {
    // A missing mean drops out of the line altogether, whereas a missing best is printed as
    // "none".
    const std::string mean = step.mean ? ", mean " + formatFloat(*step.mean) : "";
    return std::string(words.step) + " " + std::to_string(number) + ": " + std::string(words.best) + " " +
           text(step.best) + mean + ", " + std::to_string(step.reported) + " reported, " + std::to_string(step.killed) +
           " killed, " + std::string(words.seconds) + " " + formatFloat(step.seconds) + " s";
}

nlohmann::json tuningJson(const TuningRun& run, const TuningWords& words) {
    nlohmann::json steps = nlohmann::json::array();
    for (const TuningStep& s : run.steps) {
        steps.push_back({{"best", number(s.best)},
                         {"mean", number(s.mean)},
                         {"killed", s.killed},
                         {"reported", s.reported},
                         {"seconds", jsonNumber(s.seconds)}});
    }
    nlohmann::json genes = nlohmann::json::array();
    for (const float g : run.bestGenes)
        genes.push_back(jsonNumber(g));
    nlohmann::json summary = {
        {"seed", run.seed},
        {std::string(words.steps), steps},
        {"best_fitness", number(run.bestFitness)},
        {"best_genes", genes},
        {"best_file", run.bestFile.empty() ? nlohmann::json(nullptr) : nlohmann::json(run.bestFile)}};
    // The key is there only for searches that may end by themselves; null then says that this one
    // did not.
    if (words.endsByItself) summary["ended_by_itself"] = run.endedBy ? nlohmann::json(*run.endedBy) : nullptr;
    return summary;
}

nlohmann::json tuningJson(const std::vector<TuningRun>& runs, const TuningWords& words) {
    // Readers of the JSON meet two shapes: one run gives its bare object, any other number the
    // object with "runs".
    if (runs.size() == 1) return tuningJson(runs.front(), words);
    nlohmann::json all = nlohmann::json::array();
    for (const TuningRun& run : runs)
        all.push_back(tuningJson(run, words));
    const auto [mean, spread] = spreadOfBest(runs);
    return {{"runs", all},
            {"best_fitness_mean", mean ? jsonNumber(*mean) : nlohmann::json(nullptr)},
            {"best_fitness_spread", spread ? jsonNumber(*spread) : nlohmann::json(nullptr)}};
}

void printTuning(std::ostream& out, const std::vector<TuningRun>& runs, const TuningWords& words) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TuningRun& run = runs[r];
        if (runs.size() > 1) out << "run " << r << " (seed " << run.seed << ")\n";
        // Steps are stored from 0 and printed from 1, while runs are printed from 0 like their
        // folders.
        for (std::size_t k = 0; k < run.steps.size(); ++k)
            out << "  " << stepLine(run.steps[k], static_cast<int>(k) + 1, words) << "\n";
        out << "best fitness: " << text(run.bestFitness) << "\n";
        if (!run.bestGenes.empty()) {
            out << "best genes:";
            for (const float g : run.bestGenes)
                out << ' ' << formatFloat(g);
            out << "\n";
        }
        out << "in: " << (run.bestFile.empty() ? "no file (no best genes)" : run.bestFile) << "\n";
        if (run.endedBy) out << "the search ended by itself: " << *run.endedBy << "\n";
    }
    // The closing table compares runs, so it needs at least two.
    if (runs.size() < 2) return;
    out << "run  seed  best fitness\n";
    for (std::size_t r = 0; r < runs.size(); ++r)
        out << r << "  " << runs[r].seed << "  " << text(runs[r].bestFitness) << "\n";
    const auto [mean, spread] = spreadOfBest(runs);
    out << "best fitness over the runs: mean " << (mean ? engine::formatDouble(*mean) : std::string("none"))
        << ", spread (standard deviation) " << (spread ? engine::formatDouble(*spread) : std::string("none")) << "\n";
}

}  // namespace outpost::apps
