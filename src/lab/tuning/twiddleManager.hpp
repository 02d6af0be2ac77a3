#pragma once
// The twiddle search's manager: it tunes the gain vector one gene at a time. To judge a
// vector it flies one drone per circuit template at once and sums their fitness; a gene's trial
// adds its step and, failing that, subtracts it; a success grows the step by 10 %, two
// failures restore the gene and shrink the step by 10 %. Each trial runs a little longer than
// the last, and the search ends when the steps have become negligible.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.hpp"
#include "lab/tuning/OptimizationManager.hpp"
#include "lab/tuning/dataSaver.hpp"

namespace outpost::lab::tuning {

class CheckpointReader;
class CheckpointWriter;

class twiddleManager : public OptimizationManager {
public:
    // One experiment: the gene under trial (-1 for a measure of the vector as it is), its
    // drones' lifetime, how many of its drones have reported and how many of those were
    // killed, and the summed fitness once every drone has reported.
    struct ExperimentSummary {
        int experiment = 0;                   // from 1
        int gene = -1;                        // index
        float seconds = 0.0f;                 // lifetime, s
        int reported = 0;                     // drones
        int killed = 0;                       // drones
        std::optional<float> overallFitness;  // summed over the drones
    };

    // Distance between the drones of one experiment, along world +z.
    static constexpr float kDroneSpacing = 75.0f;  // m
    // A killed drone's fitness counts divided by this.
    static constexpr float kKilledDivisor = 50.0f;

    engine::Template originalIndividual;
    int actualGeneration = 0;   // experiments started
    float startingTime = 3.0f;  // s, the first lifetime
    float actualTime = 0.0f;    // s, the current lifetime
    float maxExpTime = 30.0f;   // s, the lifetime's cap
    float step = 0.25f;         // s added to the lifetime per trial
    std::vector<engine::Template> experiments;
    std::vector<float> myVals;            // the gain vector
    std::vector<float> potencialChanges;  // each gene's step
    bool resObtained = false;
    float tmpFitness = 0.0f;  // the experiment's fitness so far, summed over its drones
    int expCounter = 0;       // drones reported in the experiment
    std::string PathFileToRead;
    bool readFile = false;
    std::string folder;
    bool autoSave = false;
    bool save = false;
    std::optional<dataSaver> ds;
    int indxSaving = 0;                    // the next snapshot file's number
    float bestFitness = -50.0f;            // the best experiment's summed fitness
    float threshold = 1e-07f;              // the steps' sum below which the search ends
    float minimumValueToCorrect = 1e-06f;  // a step smaller than this is negligible
    int twiddleStep = -2;                  // the trial's stage: -2 measure the vector, -1 await it, 0..2 the gene's
    int iPC = 0;                           // the gene under trial

    void start() override;
    void update() override;

    void startExperiment();
    // A fitness that is no finite number counts as a killed drone's with nothing to show, so
    // no such number ever reaches a comparison.
    void setExperimentResult(float fitness, bool naturalDeath) override;
    // One step of the search; true once it has ended.
    bool twiddle();
    void SaveStats(std::span<const float> stats, std::span<const float> pc);

    // For a summary of the run, read-only. The scene or the seed file gave nothing to search
    // with (logged): no experiment is started.
    [[nodiscard]] bool failed() const { return failed_; }
    // The search has ended by itself, and why: every step is negligible.
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] const std::string& endedBecause() const { return endedBecause_; }
    [[nodiscard]] const std::vector<ExperimentSummary>& experimentSummaries() const { return summaries_; }
    // The genes whose experiment gave bestFitness (myVals holds the trial's while one runs).
    [[nodiscard]] const std::vector<float>& bestGenes() const { return bestGenes_; }
    // At the run's end: the best genes and the steps in force in the snapshots' folder, the file's
    // name in the desktop folder with ".csv"; empty when no experiment ended or it was not written.
    std::string saveBestGenes();

    // An experiment's result has come in and its drones are gone; the next trial starts on the
    // next frame. All the search then holds goes into a checkpoint, and a manager that resumes
    // from one, before its first frame, goes on as this one would.
    [[nodiscard]] bool betweenExperiments() const;
    void writeCheckpoint(CheckpointWriter& out);
    // A failure says why the checkpoint holds no state the search stops in between experiments.
    engine::Result<> resume(CheckpointReader& in);

private:
    // Whether the gains and their steps can be searched: 24 finite values each.
    [[nodiscard]] bool searchable(std::span<const float> genes, std::span<const float> steps, std::string_view from);
    void refuse(std::string_view why);
    void readSeedFile();
    // Moves iPC to the first gene from it on whose step is not negligible; false when none is.
    bool findGeneToTry();
    void act();
    void takeResult(bool fromRetry);
    void newBest();
    void nextGene(float stepFactor, bool fromRetry);
    [[nodiscard]] std::string comparison(std::string_view before, std::string_view after) const;
    template <class Archive>
    void checkpoint(Archive& a);

    bool failed_ = false;
    bool finished_ = false;
    std::vector<ExperimentSummary> summaries_;
    std::vector<float> bestGenes_;
    std::string endedBecause_;
    bool resumed_ = false;
};

}  // namespace outpost::lab::tuning
