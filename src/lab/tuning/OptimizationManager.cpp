#include "lab/tuning/OptimizationManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"

namespace outpost::lab::tuning {

void OptimizationManager::activeDrone(OptimizationBehaviour& opt) { opt.setEnabled(true); }

bool OptimizationManager::kept(const engine::Result<>& written) {
    if (!written && !writeFailure_) writeFailure_ = written.error();
    return written.has_value();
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
        world().destroy(copy);
        return nullptr;
    }
    activeDrone(*individual);
    individual->setFather(*this);
    copy.transform().setParent(&transform());
    return individual;
}

}  // namespace outpost::lab::tuning
