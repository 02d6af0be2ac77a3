#pragma once
// What a tuning run reports, generation by generation (genetic algorithm) or experiment by
// experiment (twiddle), and how the commands print it: a table, or one JSON object; across
// several runs, a table of the runs' best fitness with its mean and spread.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace outpost::apps {

struct TuningStep {
    std::optional<float> best;  // fitness as the optimiser measures it; none when nobody reported
    std::optional<float> mean;  // the same; none when nobody reported, or a run has no mean to give
    int killed = 0;             // drones
    int reported = 0;           // drones
    float seconds = 0.0f;       // the lifetime or the experiment's duration, s
};

struct TuningRun {
    std::uint32_t seed = 0;  // the run's
    std::vector<TuningStep> steps;
    std::optional<float> bestFitness;    // as the optimiser measures it
    std::vector<float> bestGenes;        // a gain vector
    std::string bestFile;                // the file of the best genes, a name in the run's desktop folder
    std::optional<std::string> endedBy;  // why the search ended by itself, when it did
};

// The words of one kind of run: "generation" and "generations", or "experiment" and
// "experiments", what its best fitness is, what its seconds are, and whether its search may end
// by itself, which its summary then says.
struct TuningWords {
    std::string_view step;
    std::string_view steps;
    std::string_view best;
    std::string_view seconds;
    bool endsByItself = false;
};

nlohmann::json tuningJson(const TuningRun& run, const TuningWords& words);
// One run's object, or for several an object with "runs" and the best fitness's mean and spread.
nlohmann::json tuningJson(const std::vector<TuningRun>& runs, const TuningWords& words);
void printTuning(std::ostream& out, const std::vector<TuningRun>& runs, const TuningWords& words);
// "generation 3: best 0.61, mean 0.55, 28 reported, 2 killed, lifetime 20 s".
std::string stepLine(const TuningStep& step, int number, const TuningWords& words);

}  // namespace outpost::apps
