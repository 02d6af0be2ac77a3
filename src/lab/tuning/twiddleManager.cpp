/*
 * Tunes a gain vector one gene at a time by trial flights. On each frame update runs twiddle,
 * which checks whether to end, picks a gene and lets act advance the state in twiddleStep.
 * startExperiment launches a drone for each circuit, and their reports gather in
 * setExperimentResult until resObtained is set. act then takes the result, keeps or undoes the
 * change and rescales that gene's step. A checkpoint fits only while a finished result waits to be
 * taken. failed_ or a write failure halts update.
 */
#include "lab/tuning/twiddleManager.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/NumberText.hpp"
#include "engine/scene/World.hpp"
#include "lab/tuning/CheckpointReader.hpp"
#include "lab/tuning/CheckpointWriter.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"
#include "lab/tuning/dataReader.hpp"
#include "lab/tuning/twiddleSettings.hpp"

namespace outpost::lab::tuning {

using engine::formatFloat;
using engine::formatInt;

namespace {

bool allFinite(std::span<const float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// How a gene's step is scaled when its trial succeeds and when it fails twice.
constexpr float kSuccessFactor = 1.1f;
constexpr float kFailureFactor = 0.9f;

}  // namespace

void twiddleManager::start() {
    // resume has already filled ds; going on would replace it with an empty one and put the time
    // limit back to startingTime.
    if (resumed_) return;
    twiddleSettings::timelimit() = startingTime;
    twiddleSettings::step() = step;
    twiddleSettings::maxTime() = maxExpTime;
    ds.emplace(world().desktop(), "TwiddleTrend", std::vector<std::string>{"overallFitness"});
    if (experiments.empty()) {
        refuse("no circuit templates in experiments");
    } else if (!originalIndividual) {
        refuse("no drone template in originalIndividual");
    } else if (!readFile) {
        static_cast<void>(searchable(myVals, potencialChanges, "the scene's"));
    }
}

void twiddleManager::update() {
    if (failed_ || writeFailure()) return;
    if (save) {
        save = false;
        if (!kept(ds->saveOnFile())) return;
    }
    if (readFile) {
        readSeedFile();
        return;
    }
    if (twiddle()) {
        finished_ = true;
        log("Experiment finished");
    }
}

bool twiddleManager::searchable(std::span<const float> genes, std::span<const float> steps, std::string_view from) {
    if (genes.size() != kGainCount || steps.size() != genes.size()) {
        refuse(std::string(from) + " genes and steps are " + formatInt(static_cast<long long>(genes.size())) + " and " +
               formatInt(static_cast<long long>(steps.size())) + " values, a tuning needs " + formatInt(kGainCount) +
               " of each");
        return false;
    }
    if (!allFinite(genes) || !allFinite(steps)) {
        refuse(std::string(from) + " genes or steps hold a value that is no finite number");
        return false;
    }
    return true;
}

void twiddleManager::refuse(std::string_view why) {
    logError("twiddleManager: " + std::string(why) + "; the search does not start");
    failed_ = true;
}

void twiddleManager::readSeedFile() {
    readFile = false;
    const std::string name = folder + "\\" + PathFileToRead;
    const std::optional<dataReader::Rows> rows = dataReader::readFile(world().desktop(), name, world().log());
    if (!rows) {
        log("Check the filename");
        refuse("no seed file \"" + name + "\" to read");
        return;
    }
    // Checked before the copy, so a refused file leaves myVals and potencialChanges as they were.
    if (!searchable((*rows)[0], (*rows)[1], "the seed file's")) return;
    myVals = (*rows)[0];
    potencialChanges = (*rows)[1];
    log("file readed");
    // The new vector has no fitness yet, so the search begins by measuring it unchanged.
    twiddleStep = -2;
    iPC = 0;
}

void twiddleManager::startExperiment() {
    const int gene = twiddleStep == -2 ? -1 : iPC;
    engine::Vec3 p = transform().position();
    for (const engine::Template& circuit : experiments) {
        if (OptimizationBehaviour* individual = createIndividual(originalIndividual, p)) {
            individual->setKeys(myVals, circuit);
        }
        p = p + engine::Vec3{0.0f, 0.0f, kDroneSpacing};
    }
    ++actualGeneration;
    ExperimentSummary& summary = summaries_.emplace_back();
    summary.experiment = actualGeneration;
    summary.gene = gene;
    summary.seconds = twiddleSettings::timelimit();
    log("Experiment " + formatInt(actualGeneration) + " started");
}

void twiddleManager::setExperimentResult(float fitness, bool naturalDeath) {
    // No number is greater than NaN or plus infinity, so with one of them as bestFitness the
    // trials compared with it would all fail.
    if (!std::isfinite(fitness)) {
        logWarning("twiddleManager: a drone's fitness " + formatFloat(fitness) +
                   " is no finite number; it counts as a killed drone's 0");
        fitness = 0.0f;
        naturalDeath = false;
    }
    // The total is cleared by an experiment's first report and not when the previous one closes,
    // because act and comparison still read it after the last report.
    if (expCounter == 0) tmpFitness = 0.0f;
    ++expCounter;
    tmpFitness += naturalDeath ? fitness : fitness / kKilledDivisor;
    if (!summaries_.empty()) {
        ++summaries_.back().reported;
        if (!naturalDeath) ++summaries_.back().killed;
    }
    // With three circuits the first two reports return here; the third closes the experiment and
    // adds one trend row.
    if (expCounter != static_cast<int>(experiments.size())) return;
    expCounter = 0;
    resObtained = true;
    const float row[] = {tmpFitness};
    if (ds) ds->addLine(row);
    if (!summaries_.empty()) summaries_.back().overallFitness = tmpFitness;
}

bool twiddleManager::twiddle() {
    if (failed_) return true;
    float total = 0.0f;
    for (const float change : potencialChanges)
        total += std::abs(change);
    if (total < threshold) {
        endedBecause_ = "the sum of its steps, " + formatFloat(total) + ", is below " + formatFloat(threshold);
        return true;
    }
    const int n = static_cast<int>(myVals.size());
    // nextGene can leave iPC equal to n, so the remainder is needed to see the start of a pass:
    // with 24 genes both 0 and 24 count.
    if (autoSave && iPC % n == 0 && twiddleStep == 0) {
        SaveStats(myVals, potencialChanges);
        log("Saved Individual on file " + formatInt(iPC));
    }
    iPC %= n;
    // Runs on waiting frames too, yet the steps don't change during a trial, so iPC stays on the
    // gene being tried.
    if (!findGeneToTry()) {
        endedBecause_ = "every gene's step is below " + formatFloat(minimumValueToCorrect) + ", the least it tries";
        return true;
    }
    act();
    return false;
}

bool twiddleManager::findGeneToTry() {
    const int n = static_cast<int>(myVals.size());
    const int first = iPC;
    // With 24 genes, iPC at 22 and the steps of 22 and 23 too small, it moves on to 0. Coming back
    // to first means no gene is left.
    while (std::abs(potencialChanges[static_cast<std::size_t>(iPC)]) < minimumValueToCorrect) {
        iPC = (iPC + 1) % n;
        if (iPC == first) return false;
    }
    return true;
}

// Handles one state per call: -2 launches a measurement of the vector as it is, -1 waits for it, 0
// launches a gene's first trial, 1 waits for that and 2 for the retry in the other direction. The
// waiting states change nothing until resObtained is set.
void twiddleManager::act() {
    const auto gene = static_cast<std::size_t>(iPC);
    switch (twiddleStep) {
        case -2:
            log("Launched experiment -1 ");
            startExperiment();
            twiddleStep = -1;
            break;
        case -1:
            if (!resObtained) break;
            log("obteined results of exp -1, initial fitness [" + formatFloat(tmpFitness) + "]");
            resObtained = false;
            // Taken without a comparison, so the fresh measurement replaces even a higher
            // bestFitness.
            newBest();
            twiddleStep = 0;
            break;
        case 0:
            // Comes before startExperiment, which records the limit in its summary. The retry in
            // takeResult doesn't raise it again.
            actualTime = twiddleSettings::increaseTimeLimit();
            log("twiddle started on indx " + formatInt(iPC) + "; Experiments duration ->" + formatFloat(actualTime));
            myVals[gene] += potencialChanges[gene];
            startExperiment();
            twiddleStep = 1;
            break;
        case 1:
        case 2:
            if (resObtained) takeResult(twiddleStep == 2);
            break;
        default:
            break;
    }
}

void twiddleManager::takeResult(bool fromRetry) {
    const auto gene = static_cast<std::size_t>(iPC);
    // Left set, the old result would be taken again on the next frame, before the new drones have
    // reported.
    resObtained = false;
    // A tie is no improvement. The log line comes before newBest, after which both numbers would
    // be equal.
    if (tmpFitness > bestFitness) {
        log(comparison("IMPROVED  [", "]. increase & next iPC"));
        newBest();
        nextGene(kSuccessFactor, fromRetry);
    } else if (!fromRetry) {
        log(comparison("no improvements  [", "]. revert & repeat experiment"));
        // From 0.5 with step 0.1 the first trial flew 0.6; this sets 0.4, and a second failure
        // adds 0.1 to return to 0.5.
        myVals[gene] += -2.0f * potencialChanges[gene];
        startExperiment();
        twiddleStep = 2;
    } else {
        log(comparison("no improvements  [", "]. reset changes & next iPC"));
        myVals[gene] += potencialChanges[gene];
        nextGene(kFailureFactor, fromRetry);
    }
}

void twiddleManager::newBest() {
    bestFitness = tmpFitness;
    bestGenes_ = myVals;
}

// A pass that ends on a retry measures the vector anew before the next; one that ends on a
// first trial's success goes straight on with the first gene.
void twiddleManager::nextGene(float stepFactor, bool fromRetry) {
    // A step of 0.1 becomes 0.11 after a success and 0.09 after two failures. Its sign is kept, so
    // a negative step tries downwards first.
    potencialChanges[static_cast<std::size_t>(iPC)] *= stepFactor;
    ++iPC;
    twiddleStep = fromRetry && iPC == static_cast<int>(myVals.size()) ? -2 : 0;
}

std::string twiddleManager::comparison(std::string_view before, std::string_view after) const {
    return std::string(before) + formatFloat(tmpFitness) + "<->" + formatFloat(bestFitness) + std::string(after);
}

void twiddleManager::SaveStats(std::span<const float> stats, std::span<const float> pc) {
    const std::string name = folder + "\\Stat" + formatInt(indxSaving) + ".fit #" + formatFloat(bestFitness) + "#";
    kept(saveGainRows(world().desktop(), name, stats, pc));
    ++indxSaving;
}

bool twiddleManager::betweenExperiments() const {
    // resObtained alone is not enough, as a drone that has reported may still hang under this
    // object.
    return resObtained && expCounter == 0 && transform().childCount() == 0 && !failed_ && !writeFailure();
}

// Serves writing and reading alike, so names and order match on both sides. ds has to exist, which
// is why resume builds it first.
template <class Archive>
void twiddleManager::checkpoint(Archive& a) {
    a("search", actualGeneration, actualTime, twiddleStep, iPC, expCounter, resObtained, tmpFitness, bestFitness,
      indxSaving, readFile);
    a("genes", myVals);
    a("steps", potencialChanges);
    a("best_genes", bestGenes_);
    a.each("experiments", summaries_, [&](ExperimentSummary& e) {
        a("experiment", e.experiment, e.gene, e.seconds, e.reported, e.killed, e.overallFitness);
    });
    a("ended", finished_, endedBecause_);
    ds->checkpoint(a);
}

void twiddleManager::writeCheckpoint(CheckpointWriter& out) { checkpoint(out); }

engine::Result<> twiddleManager::resume(CheckpointReader& in) {
    ds.emplace(world().desktop(), "TwiddleTrend", std::vector<std::string>{"overallFitness"});
    checkpoint(in);
    if (engine::Result<> read = in.status(); !read) return read;
    // nextGene can leave iPC at the gene count, but only once resObtained is cleared, so a waiting
    // result comes with a valid index.
    const bool between = myVals.size() == kGainCount && potencialChanges.size() == kGainCount && iPC >= 0 &&
                         iPC < static_cast<int>(kGainCount) && twiddleStep >= -2 && twiddleStep <= 2 &&
                         expCounter == 0 && resObtained && ds->whole();
    if (!between) return engine::fail("it holds no state the search stops in between experiments");
    resumed_ = true;
    return {};
}

std::string twiddleManager::saveBestGenes() {
    // Passes bestGenes_ and not myVals, which may hold a trial's change that has not yet proved
    // itself.
    return OptimizationManager::saveBestGenes(folder, bestGenes_, potencialChanges);
}

}  // namespace outpost::lab::tuning
