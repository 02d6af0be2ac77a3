/*
 * Runs a genetic search as a cycle of steps, at most one per frame. start bears the first
 * generation and sets step to -1; the cycle then waits for the drones to end, sorts their reports,
 * selects, refills the birth list ksList, raises the lifetime and bears the next generation from
 * that list before returning to -1. Individuals hand in their results through
 * storeDataAboutIndividualLife, which fills sons and fitnesses for the sorting. A step of -2 means
 * not started or stopped. The one point where the state can be checkpointed is step 5 before its
 * first birth.
 */
#include "lab/tuning/GAmanager.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/NumberText.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/tuning/CheckpointReader.hpp"
#include "lab/tuning/CheckpointWriter.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/GeneticSettings.hpp"
#include "lab/tuning/geneticBehaviour.hpp"

namespace outpost::lab::tuning {

using engine::Vec3;

void GAmanager::start() {
    // resume has already restored the state, and a first generation would overwrite it.
    if (resumed_) return;
    // Stays -2 if the first generation fails; initializeRndPopulation moves it to -1 once every
    // drone is born.
    step = -2;
    storeInitialPos = nextPosition;
    // The world's generator was seeded once from the run's seed: no reseeding, so a run
    // repeats and the sensors' noise, which draws from the same generator, is left alone.
    initializeRndPopulation();
    initializeds();
    timeStepLevel = GeneticSettings::timelimit();
    sons.reserve(static_cast<std::size_t>(transform().childCount()));
    fitnesses.reserve(sons.capacity());
    setAttributes();
}

// The columns match the rows SaveStats writes: the fitness, then the genes.
void GAmanager::setAttributes() {
    attributes = {"fitness"};
    for (std::string& column : geneColumns(kGainCount, 2))
        attributes.push_back(std::move(column));
}

// levelUp sets nOfSonsAlive to 0 and moves on to step 5, whose first birth raises it again. The
// child count is asked as well, since drones of the last generation may still be in the scene.
bool GAmanager::betweenGenerations() const {
    return step == 5 && nOfSonsAlive == 0 && transform().childCount() == 0 && !failed_ && !writeFailure();
}

// Between generations the reporters, sorted and selected, have done their work: what is bred
// from them is in the birth list, and the next generation's reports start afresh.
template <class Archive>
void GAmanager::checkpoint(Archive& a) {
    a("layout", storeInitialPos, nextPosition);
    a.each("birth_list", ksList, [&](std::vector<float>& genes) { a("genes", genes); });
    a("cycle", hasReachedMaximum, indxSaving, nOfSonsAlive, timeStepLevel, actualLevel, actGeneration, step, afresh_);
    a("seed", seed_);
    a.each("generations", generations_, [&](GenerationSummary& g) {
        a("generation", g.generation, g.lifetime, g.born, g.reported, g.killed, g.best, g.mean);
    });
    a("best", bestFitness_, bestGenes_, bestAlphas_);
    ds->checkpoint(a);
}

void GAmanager::writeCheckpoint(CheckpointWriter& out) { checkpoint(out); }

// The three calls before checkpoint set up what it does not hold, such as rowLength and the
// population's slots, and create ds, which checkpoint dereferences. Fields are set as they are
// read, so after a failure some hold the checkpoint's values, while resumed_ is set only on
// success.
engine::Result<> GAmanager::resume(CheckpointReader& in) {
    initializePopulationVector();
    initializeds();
    setAttributes();
    checkpoint(in);
    if (engine::Result<> read = in.status(); !read) return read;
    // Any other step would go on with drones or reports that a checkpoint does not carry: at step
    // -1, for instance, the empty scene would pass for a generation that has died.
    if (step != 5 || nOfSonsAlive != 0 || actGeneration < 1 || !ds->whole()) {
        return engine::fail("it holds no state the cycle stops in between generations");
    }
    resumed_ = true;
    return {};
}

// A write failure halts the cycle. save is a request for one save, cleared before it is tried, and
// a save that is not kept also skips this frame's step.
void GAmanager::update() {
    if (writeFailure()) return;
    if (save) {
        save = false;
        if (ds && !kept(ds->saveOnFile())) return;
    }
    runStep();
}

void GAmanager::runStep() {
    switch (step) {
        case -1:
            // Sorting waits for the next update, which leaves the drones told to send their data a
            // frame to do so.
            if (awaitReports()) step = 0;
            break;
        case 0:
            sortReporters();
            log("0 passed - Sons are stored and sorted -");
            step = 1;
            break;
        case 1:
            selectBest();
            log("1 passed - best sons have been selected -");
            step = 2;
            break;
        case 2:
            reinjectElite();
            log("2 passed - elité sons have been reinjected in the birth-list and saved -");
            step = 3;
            break;
        case 3:
            breed();
            log("3 passed - the rest of the population has been queued in the birth-list -");
            step = 4;
            break;
        case 4:
            levelUp();
            log("4 passed - inizialized variables and setted time -");
            step = 5;
            break;
        case 5:
            // Births are spread over several frames, and step stays 5 until they are done. A
            // failed birth also returns true, hence the test of failed_, without which
            // finishGeneration would set step back to -1.
            if (generatePopulationFromStoredGenes(kBirthsPerFrame) && !failed_) finishGeneration();
            break;
        default:  // not started, or stopped
            break;
    }
}

// True once no drone is left, or once at most kLastReporters are; those are told to report now
// instead of living out their time.
bool GAmanager::awaitReports() {
    const int alive = transform().childCount();
    if (alive == 0) {
        log("-1 passed - All sons have lived until their limit and sent the data -");
        return true;
    }
    if (alive > kLastReporters) return false;
    for (engine::Transform* child : transform().children()) {
        if (auto* ge = child->gameObject().getComponent<geneticBehaviour>()) ge->fatherSayIHaveToSendMyData = true;
    }
    log("-1 passed - most of the sons died, saved the most adapted to the experiment -");
    return true;
}

// Sorts a copy in ascending order, so the best are at the back, where selectBest takes them. Equal
// fitnesses keep the order in which they were reported. summarise goes first, while the counts
// still describe this generation.
void GAmanager::sortReporters() {
    summarise();
    survivedSons = sons;
    std::stable_sort(survivedSons.begin(), survivedSons.end(),
                     [](const Son& a, const Son& b) { return a.fitness < b.fitness; });
}

void GAmanager::selectBest() {
    // With fewer reporters than numberOfBest all of them are taken.
    const std::size_t best = std::min(static_cast<std::size_t>(GeneticSettings::numberOfBest), survivedSons.size());
    bestIndividual.assign(survivedSons.end() - static_cast<std::ptrdiff_t>(best), survivedSons.end());
}

// From the fifth best to the best, so the best ends at the front of the birth list.
void GAmanager::reinjectElite() {
    const std::size_t elite =
        std::min(static_cast<std::size_t>(GeneticSettings::reinjectedIndividual), bestIndividual.size());
    for (std::size_t k = bestIndividual.size() - elite; k < bestIndividual.size(); ++k) {
        storeSons(bestIndividual[k].genes);
        SaveStats(bestIndividual[k].genes, bestIndividual[k].fitness);
        log("generatedReinjectedSon");
    }
}

void GAmanager::breed() {
    if (survivedSons.empty()) {
        // No parents: the birth list's leftovers make the next generation, or, when it is
        // empty too, the next generation is made as the first was.
        afresh_ = ksList.empty();
        log(afresh_ ? "no son reported and the birth list is empty: the next generation is made as the first was"
                    : "no son reported: the next generation is born from the " + std::to_string(ksList.size()) +
                          " genes left in the birth list");
        return;
    }
    const int count = static_cast<int>(survivedSons.size());
    // storeSons ends the loop by setting hasReachedMaximum.
    while (!hasReachedMaximum) {
        // A single reporter, or a few, may not father enough sons to fill the list.
        if (!anyMayFather()) {
            log("no reporter may father more sons: the birth list holds " + std::to_string(ksList.size()) + " genes");
            return;
        }
        // Both parents are drawn from all the reporters, not just from bestIndividual. a is a
        // reference, so its count of sons is kept in survivedSons; b's count is not raised.
        Son& a = survivedSons[static_cast<std::size_t>(random().range(0, count))];
        const Son& b = survivedSons[static_cast<std::size_t>(random().range(0, count))];
        // An individual is crossed with itself only when a single best one exists, since a lone
        // reporter could otherwise have no sons. A refused pair is drawn again, so the number of
        // draws from the world's generator varies, though it repeats with the same state.
        if ((a.id != b.id || bestIndividual.size() == 1) && a.numberOfSonsCreated < GeneticSettings::maxNumberOfSons) {
            a.numberOfSonsCreated += 1.0f;
            storeSons(geneticBehaviour::cross(random(), a.genes, b.genes, a.alphas));
            log("generatedNewSon");
        }
    }
}

// Ends breed's loop once every reporter has used up its sons, when no pair could be accepted any
// more and the loop would not stop.
bool GAmanager::anyMayFather() const {
    return std::any_of(survivedSons.begin(), survivedSons.end(),
                       [](const Son& s) { return s.numberOfSonsCreated < GeneticSettings::maxNumberOfSons; });
}

// Clears the slots and the birth count for step 5, then raises the lifetime at the end of every
// generationsEachLevel generations: with 5, after generations 5, 10 and so on.
void GAmanager::levelUp() {
    nextPosition = storeInitialPos;
    initializePopulationVector();
    // No levels at all without a number of generations per level.
    if (generationsEachLevel <= 0 || actGeneration % generationsEachLevel != 0) return;
    // A reference, so the new lifetime holds for the whole world. If timeStepLevel is 3 and
    // actualLevel goes from 1 to 2, the lifetime becomes 6 and timeStepLevel 3.25; the next level
    // gives 3.25 * 3 = 9.75, unless maxTime is lower.
    float& timelimit = GeneticSettings::timelimit();
    ++actualLevel;
    timelimit = timeStepLevel * static_cast<float>(actualLevel);
    timeStepLevel += 0.25f;
    if (timelimit > GeneticSettings::maxTime()) timelimit = GeneticSettings::maxTime();
}

// Empties the reports so that they match the generation just born. nOfSonsAlive is left as it is,
// because summarise needs it as the number born.
void GAmanager::finishGeneration() {
    fillIndx = 0;
    sons.clear();
    fitnesses.clear();
    sons.reserve(static_cast<std::size_t>(transform().childCount()));
    fitnesses.reserve(sons.capacity());
    ++actGeneration;
    step = -1;
    log("5 passed - new population has been generated. Next experiment duration:" +
        engine::formatFloat(GeneticSettings::timelimit()) + " -");
}

void GAmanager::summarise() {
    GenerationSummary summary;
    summary.generation = actGeneration;
    summary.lifetime = GeneticSettings::timelimit();
    summary.born = nOfSonsAlive;
    summary.reported = fillIndx;
    // nOfSonsAlive is not lowered when a drone dies, so 50 born and 42 reported make 8 killed. An
    // individual whose fitness was not finite counts among them, as its report is refused.
    summary.killed = std::max(0, nOfSonsAlive - fillIndx);
    if (!fitnesses.empty()) {
        double sum = 0.0;
        for (const float f : fitnesses)
            sum += f;
        summary.best = *std::max_element(fitnesses.begin(), fitnesses.end());
        summary.mean = static_cast<float>(sum / static_cast<double>(fitnesses.size()));
    }
    generations_.push_back(summary);
}

void GAmanager::storeDataAboutIndividualLife(geneticBehaviour* ge) {
    if (!ge) return;
    const float f = ge->fitness();
    // A fitness that is not a number would break the ordering the sort depends on, and could stay
    // as the best for the rest of the run.
    if (!std::isfinite(f)) return;
    sons.push_back({ge->getID(), f, ge->myVals, ge->valsAlphas, ge->numberOfSonsCreated});
    fitnesses.push_back(f);
    ++fillIndx;
    // The best of the whole run, not of one generation; an equal fitness leaves the earlier genes
    // in place.
    if (!bestFitness_ || f > *bestFitness_) {
        bestFitness_ = f;
        bestGenes_ = ge->myVals;
        bestAlphas_ = ge->valsAlphas;
    }
}

void GAmanager::addDataToDs(std::span<const float> data) {
    if (ds) ds->addLine(data);
}

// New genes go to the front, where births also take them, so older ones are pushed back and may
// remain for a later generation. The flag is set by the first entry beyond the maximum: with a
// maximum of 100, by the 101st.
void GAmanager::storeSons(std::span<const float> ks) {
    ksList.emplace_front(ks.begin(), ks.end());
    if (ksList.size() > kBirthListMaximum) hasReachedMaximum = true;
}

// Writes one file per individual; indxSaving keeps the names apart within a generation.
void GAmanager::SaveStats(std::span<const float> keys, float fitness) {
    if (!autoSave || writeFailure()) return;
    const std::string name = inFolder("Stat" + std::to_string(indxSaving) + ".gen " + std::to_string(actGeneration) +
                                      ".fit #" + engine::formatFloat(fitness) + "#");
    dataSaver snapshot(world().desktop(), name, attributes);
    std::vector<float> row{fitness};
    row.insert(row.end(), keys.begin(), keys.end());
    snapshot.addLine(row);
    kept(snapshot.saveOnFile());
    ++indxSaving;
}

std::vector<float> GAmanager::bestSpreads() const {
    std::vector<float> spreads;
    // Pairs each gene with its alpha and stops at the shorter list, so the result is empty until
    // an individual has reported.
    for (std::size_t i = 0; i < bestGenes_.size() && i < bestAlphas_.size(); ++i)
        spreads.push_back(geneticBehaviour::firstSpread(bestGenes_[i], bestAlphas_[i]));
    return spreads;
}

std::string GAmanager::saveBestGenes() { return OptimizationManager::saveBestGenes(folder, bestGenes_, bestSpreads()); }

// Returns true when the generation is complete or a birth has failed, and false when this frame's
// share is used up. The share is checked first: with howMany 2, two births are followed by false
// even if they filled the population, and the next call returns true. Genes left over once
// maxPopulation is reached stay in the list.
bool GAmanager::generatePopulationFromStoredGenes(int howMany) {
    for (;; --howMany) {
        if (howMany <= 0) return false;
        if (nOfSonsAlive >= GeneticSettings::maxPopulation || (ksList.empty() && !afresh_)) {
            hasReachedMaximum = false;
            afresh_ = false;
            nextPosition = storeInitialPos;
            return true;
        }
        geneticBehaviour* ge = bear(kLaterGenerationsHeight);
        if (!ge) return true;
        if (afresh_) {
            giveFirstGenes(*ge);
        } else {
            // Moved out before pop_front, which destroys the entry.
            const std::vector<float> ks = std::move(ksList.front());
            ksList.pop_front();
            ge->setKeys(ks, waypointCircuit);
        }
    }
}

// Bears the whole first generation in one frame. If the seed file cannot be used or a birth fails
// it returns early, and step stays at -2.
void GAmanager::initializeRndPopulation() {
    initializePopulationVector();
    if (readFile) {
        seed_ = readSeedFile();
        if (!seed_) {
            log("Check the filename");
            readFile = false;
            failed_ = true;
            return;
        }
    }
    for (int k = 0; k < GeneticSettings::maxPopulation; ++k) {
        geneticBehaviour* ge = bear(0.0f);
        if (!ge) return;
        giveFirstGenes(*ge);
    }
    actGeneration = 1;
    step = -1;
    nextPosition = storeInitialPos;
}

void GAmanager::initializePopulationVector() {
    // bear writes to population by index without growing it, so it needs a slot for each of the
    // maxPopulation births both of its callers may ask for.
    population.assign(static_cast<std::size_t>(GeneticSettings::maxPopulation), {});
    nOfSonsAlive = 0;
    rowLength = 5;
}

void GAmanager::initializeds() {
    ds.emplace(world().desktop(), "geneticData", std::vector<std::string>{"lifetime", "fitness"});
}

std::optional<dataReader::Rows> GAmanager::readSeedFile() {
    const std::string name = inFolder(PathFileToRead);
    std::optional<dataReader::Rows> rows = dataReader::readFile(world().desktop(), name, world().log());
    if (!rows) {
        logError("GAmanager: no seed file " + name + " to read in the desktop folder; no generation is made");
    } else if ((*rows)[0].size() != kGainCount) {
        logError("GAmanager: the seed file " + name + " holds " + std::to_string((*rows)[0].size()) +
                 " genes, a gain vector " + std::to_string(kGainCount) + "; no generation is made");
        rows.reset();
    }
    return rows;
}

// Without a folder the files go straight into the desktop folder: a name that began with the
// backslash would be refused as leaving it.
std::string GAmanager::inFolder(const std::string& name) const { return folder.empty() ? name : folder + "\\" + name; }

// Adds height for this birth only, leaving nextPosition at the level of the layout. If the
// template gives no genetic individual, whatever was created is destroyed and the cycle stops;
// callers must check for null.
geneticBehaviour* GAmanager::bear(float height) {
    OptimizationBehaviour* individual = createIndividual(originalIndividual, nextPosition + Vec3{0.0f, height, 0.0f});
    auto* ge = dynamic_cast<geneticBehaviour*>(individual);
    if (!ge) {
        if (individual) {
            reportMissing("genetic individual on its drone template");
            world().destroy(individual->gameObject());
        }
        failed_ = true;
        step = -2;
        return nullptr;
    }
    population[static_cast<std::size_t>(nOfSonsAlive)] = ge->gameObject().ref();
    ++nOfSonsAlive;
    // Has to follow the increment, since the layout goes by the number of drones born so far.
    advanceLayout();
    return ge;
}

// seed_ lasts the whole run and is part of the checkpoint, so a generation made afresh later
// starts from the same seed rows as the first.
void GAmanager::giveFirstGenes(geneticBehaviour& ge) {
    if (seed_) {
        ge.setInitialKs(waypointCircuit, (*seed_)[0], (*seed_)[1]);
    } else {
        ge.setInitialKs(waypointCircuit);
    }
}

// Rows of rowLength drones, distanceBetweenClones apart along +x, the rows along -z.
void GAmanager::advanceLayout() {
    // With rowLength 5, births 1 to 4 each move x on by one distance; the fifth brings x back to
    // its start and z one distance down, so the sixth drone opens the second row.
    if (nOfSonsAlive % rowLength != 0) {
        nextPosition.x += distanceBetweenClones;
    } else {
        nextPosition.x = storeInitialPos.x;
        nextPosition.z -= distanceBetweenClones;
    }
}

}  // namespace outpost::lab::tuning
