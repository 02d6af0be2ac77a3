/*
 * Turns a drone template into a flying individual. The copy is placed first, then searched for its
 * OptimizationBehaviour, which is enabled and linked to this manager before the copy becomes a
 * child of the manager's object.
 */
#include "tuning/OptimizationManager.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "tuning/OptimizationBehaviour.hpp"

namespace outpost::tuning {

void OptimizationManager::activeDrone(OptimizationBehaviour& opt) { opt.setEnabled(true); }

OptimizationBehaviour* OptimizationManager::createIndividual(const platform::Template& drone, platform::Vec3 position) {
    if (!drone) {
        reportMissing("drone template");
        return nullptr;
    }
    platform::GameObject& copy = world().instantiate(drone, position);
    auto* individual = copy.getComponent<OptimizationBehaviour>();
    if (!individual) {
        reportMissing("individual on its drone template");
        // The copy already stands in the world here, so giving up without this would leave a stray
        // drone.
        world().destroy(copy);
        return nullptr;
    }
    activeDrone(*individual);
    individual->setFather(*this);
    copy.transform().setParent(&transform());
    return individual;
}

}  // namespace outpost::tuning
