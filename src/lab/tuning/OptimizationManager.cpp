/*
 * Clones drones for a search and writes its best gain rows. The two share one rule: kept remembers
 * the first failed write, and from then on saveBestGenes writes nothing and returns an empty name.
 */
#include "lab/tuning/OptimizationManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"

namespace outpost::lab::tuning {

void OptimizationManager::activeDrone(OptimizationBehaviour& opt) { opt.setEnabled(true); }

bool OptimizationManager::kept(const engine::Result<>& written) {
    // A later failure doesn't replace the first, so writeFailure goes on naming the file that
    // stopped the manager.
    if (!written && !writeFailure_) writeFailure_ = written.error();
    return written.has_value();
}

std::string OptimizationManager::saveBestGenes(const std::string& folder, std::span<const float> genes,
                                               std::span<const float> second) {
    if (genes.empty() || writeFailure_) return "";
    const std::string name = folder.empty() ? "best-genes" : folder + "\\best-genes";
    return kept(saveGainRows(world().desktop(), name, genes, second)) ? name + ".csv" : "";
}

OptimizationBehaviour* OptimizationManager::createIndividual(const engine::Template& drone, engine::Vec3 position) {
    if (!drone) {
        reportMissing("drone template");
        return nullptr;
    }
    engine::GameObject& copy = world().instantiate(drone, position);
    auto* individual = copy.getComponent<OptimizationBehaviour>();
    if (!individual) {
        reportMissing("individual on its drone template");
        // The clone already stands in the world, so without this a drone that no manager knows
        // would stay behind.
        world().destroy(copy);
        return nullptr;
    }
    activeDrone(*individual);
    individual->setFather(*this);
    copy.transform().setParent(&transform());
    return individual;
}

}  // namespace outpost::lab::tuning
