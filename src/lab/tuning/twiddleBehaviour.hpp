#pragma once
// An individual of the twiddle search: a drone flying the manager's current gain vector along
// its own circuit copy for the current experiment time. When it is killed or old it reports its
// fitness to its manager, once, and removes itself.

#include <span>
#include <vector>

#include "lab/tuning/OptimizationBehaviour.hpp"

namespace outpost::lab::tuning {

class twiddleBehaviour : public OptimizationBehaviour {
public:
    bool hidebody = false;

    void start() override;
    void update() override;

    // The normalised 15 * distanceMade - 0.25 * accumulatedDistanceFromRoutePosition.
    float fitness() override;
    // The search keeps the genes in its manager; an individual is never asked for them.
    std::vector<float> getKeys() override;
    void setKeys(std::span<const float> ks, const engine::Template& waypointC) override;
    // Every individual of the search is given the manager's genes.
    void setInitialKs(const engine::Template& waypoint) override;

    // Reports to the manager, then removes the drone and its circuit copy. Only the first
    // call reports: a drone killed on the frame it grows old has ended once.
    void die(bool naturalDeath);

private:
    bool dead_ = false;
};

}  // namespace outpost::lab::tuning
