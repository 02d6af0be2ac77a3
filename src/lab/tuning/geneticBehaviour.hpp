#pragma once
// An individual of the genetic algorithm: a drone whose gain vector is its genes. It flies its
// lifetime along its own circuit copy, reports its fitness to its manager when old or told to
// unless the kill rules end it first, and breeds by BLX-alpha crossover and mutation of its genes.

#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Ref.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"

namespace outpost::engine {
class Random;
}  // namespace outpost::engine

namespace outpost::lab::tuning {

class GAmanager;

class geneticBehaviour : public OptimizationBehaviour {
public:
    bool hidebody = false;
    // The first generation starts around myVals instead of at random.
    bool fixedValues = false;
    std::vector<float> myVals;  // the genes: a gain vector
    // One spread per gene; its length is the number of genes.
    std::vector<float> valsAlphas;
    bool fatherSayIHaveToSendMyData = false;
    float numberOfSonsCreated = 0.0f;  // children fathered

    void start() override;
    void update() override;

    // The normalised 15 * distanceMade - accumulatedDistanceFromRoutePosition / 5.
    float fitness() override;
    std::vector<float> getKeys() override { return myVals; }
    // A newborn from the birth list: ks, mutated with probability mutationProbability.
    void setKeys(std::span<const float> ks, const engine::Template& waypoint) override;
    // The first generation: around myVals when fixedValues, else every gene in [-1, 1].
    void setInitialKs(const engine::Template& waypoint) override;
    // The first generation from a seed file: vals, each moved by at most its change.
    void setInitialKs(const engine::Template& waypoint, std::span<const float> vals, std::span<const float> changes);
    // How far either way a first generation around myVals moves a gene: twice its alpha of it.
    static float firstSpread(float gene, float alpha) { return std::abs(gene * alpha * 2.0f); }

    std::vector<float> cross(std::span<const float> otherKs);
    void mutate();
    // The crossover of two gene vectors with one spread per gene, for parents that are no
    // longer alive.
    static std::vector<float> cross(engine::Random& random, std::span<const float> mine, std::span<const float> others,
                                    std::span<const float> alphas);
    // A draw between min(A, B) - r and max(A, B) + r with r drawn in [0, |A - B| * rangeM],
    // the bounds kept within [0, 1] (when they cross, between them in either order).
    static float BLXalpha_cross(engine::Random& random, float A, float B, float rangeM = 0.3f);
    // A draw between A - r and A + r with r drawn in [0, A * alpha], kept within [0, 1] alike.
    static float BLXalpha_mutation(engine::Random& random, float A, float alpha = 0.5f);

    // Logs its life in the manager's "geneticData" when fullFitness and its id is to be
    // saved, then removes its drone and circuit copy.
    void die(bool fullFitness);

private:
    engine::Ref<GAmanager> manager_;
};

}  // namespace outpost::lab::tuning
