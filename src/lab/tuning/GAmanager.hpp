#pragma once
// The genetic algorithm's manager: it keeps a generation of drones flying as its children,
// laid out in rows of five, and when all but three have died it sorts the reporters by
// fitness, reinjects and saves the elite, breeds the rest of the next generation by crossover
// of reporters into its birth list, lengthens the lifetime level by level, and has the next
// generation born from the birth list, twenty a frame.

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Template.hpp"
#include "lab/tuning/OptimizationManager.hpp"
#include "lab/tuning/dataReader.hpp"
#include "lab/tuning/dataSaver.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::tuning {

class CheckpointReader;
class CheckpointWriter;
class geneticBehaviour;

class GAmanager : public OptimizationManager {
public:
    // What the manager keeps of a report: the reporter's drone is gone long before its
    // generation is bred from, and the children it fathers are counted here.
    struct Son {
        int id = 0;                        // the individual's
        float fitness = 0.0f;              // normalised, 0..1
        std::vector<float> genes;          // the gain vector
        std::vector<float> alphas;         // one spread per gene
        float numberOfSonsCreated = 0.0f;  // children fathered
    };

    // One generation as it ended: born and reported individuals (the others were killed),
    // the reporters' best and mean fitness (none without a reporter) and their lifetime.
    struct GenerationSummary {
        int generation = 0;         // from 1
        float lifetime = 0.0f;      // s
        int born = 0;               // individuals
        int reported = 0;           // individuals
        int killed = 0;             // individuals
        std::optional<float> best;  // normalised fitness, 0..1
        std::optional<float> mean;  // normalised fitness, 0..1
    };

    // The birth list is full when it holds more than this.
    static constexpr std::size_t kBirthListMaximum = 32;
    // Drones born a frame.
    static constexpr int kBirthsPerFrame = 20;
    // The generation ends when at most this many are alive: they are told to report.
    static constexpr int kLastReporters = 3;
    // Later generations are born this far above the layout, clear of the last reporters.
    static constexpr float kLaterGenerationsHeight = 5.0f;

    engine::Template originalIndividual;
    engine::Template waypointCircuit;
    std::vector<engine::Ref<engine::GameObject>> population;
    float distanceBetweenClones = 5.0f;  // m
    int rowLength = 5;                   // drones a row
    engine::Vec3 storeInitialPos;        // m (world), the layout's first place
    engine::Vec3 nextPosition;           // m (world), the next birth's place
    // Newest first.
    std::deque<std::vector<float>> ksList;
    bool hasReachedMaximum = false;
    std::optional<dataSaver> ds;
    bool save = false;
    int indxSaving = 0;  // the next snapshot file's number
    std::string PathFileToRead;
    bool readFile = false;
    std::string folder;
    bool autoSave = false;
    std::vector<std::string> attributes;
    int nOfSonsAlive = 0;          // drones born this generation
    float timeStepLevel = 0.0f;    // s of lifetime per level
    int actualLevel = 1;           // from 1
    int generationsEachLevel = 5;  // generations
    int actGeneration = 0;         // the generation flying, from 1
    int step = -1;                 // the cycle's stage: -2 stopped, -1 awaiting reports, 0..5 the steps after
    std::vector<Son> sons;
    std::vector<float> fitnesses;  // normalised, 0..1
    int fillIndx = 0;              // reports this generation
    std::vector<Son> survivedSons;
    std::vector<Son> bestIndividual;

    void start() override;
    void update() override;

    // Genetic individuals report through storeDataAboutIndividualLife.
    void setExperimentResult(float /*fitness*/, bool /*naturalDeath*/) override {}

    // A report; one without an individual or with a fitness that is no number is ignored.
    void storeDataAboutIndividualLife(geneticBehaviour* ge);
    void addDataToDs(std::span<const float> data);
    void storeSons(std::span<const float> ks);
    void SaveStats(std::span<const float> keys, float fitness);
    // Has up to howMany drones born; true once the generation is complete.
    bool generatePopulationFromStoredGenes(int howMany);
    void initializeRndPopulation();
    void initializePopulationVector();
    void initializeds();

    // For a summary of the run, read-only. The seed file was missing or not a gain vector:
    // nothing was built and the cycle never starts.
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] const std::vector<GenerationSummary>& generations() const { return generations_; }
    // The best report so far and its genes, with the changes a seed file of them holds so that
    // a first generation spreads them as it spreads the default gains.
    [[nodiscard]] std::optional<float> bestFitness() const { return bestFitness_; }
    [[nodiscard]] const std::vector<float>& bestGenes() const { return bestGenes_; }
    [[nodiscard]] std::vector<float> bestSpreads() const;
    // At the run's end: the best genes and their spreads in the snapshots' folder, the file's
    // name in the desktop folder with ".csv"; empty when nobody reported or it was not written.
    std::string saveBestGenes();

    // The cycle stands between two generations: the last one's drones are gone and the next one
    // is about to be born from the birth list. All it then holds goes into a checkpoint, and a
    // manager that resumes from one, before its first frame, goes on as this one would.
    [[nodiscard]] bool betweenGenerations() const;
    void writeCheckpoint(CheckpointWriter& out);
    // A failure says why the checkpoint holds no state the cycle stops in between generations.
    engine::Result<> resume(CheckpointReader& in);

private:
    // The seed file's genes and changes, or nullopt (logged) when it cannot seed a generation.
    std::optional<dataReader::Rows> readSeedFile();
    // A drone created height above nextPosition, counted, the layout advanced; null when the
    // drone template has no genetic individual, which stops the cycle.
    geneticBehaviour* bear(float height);
    // The genes of a first generation: from the seed file when one is read, else the
    // individual's own.
    void giveFirstGenes(geneticBehaviour& ge);
    void advanceLayout();
    [[nodiscard]] std::string inFolder(const std::string& name) const;
    void runStep();
    bool awaitReports();
    void sortReporters();
    void selectBest();
    void reinjectElite();
    void breed();
    [[nodiscard]] bool anyMayFather() const;
    void levelUp();
    void finishGeneration();
    void summarise();
    void setAttributes();
    template <class Archive>
    void checkpoint(Archive& a);

    std::optional<dataReader::Rows> seed_;
    bool failed_ = false;
    // The next generation is made afresh, as the first was: nobody reported and the birth list
    // was empty.
    bool afresh_ = false;
    std::vector<GenerationSummary> generations_;
    std::optional<float> bestFitness_;
    std::vector<float> bestGenes_;
    std::vector<float> bestAlphas_;
    bool resumed_ = false;
};

}  // namespace outpost::lab::tuning
