#pragma once
// The genetic algorithm's constants and its two tunables: the lifetime of new individuals,
// which grows level by level, and its cap.

#include "engine/scene/WorldStatic.hpp"

namespace outpost::lab::tuning {

class GeneticSettings {
public:
    GeneticSettings() = delete;

    static constexpr float mutationProbability = 0.03f;              // per newborn, 0..1
    static constexpr int maxPopulation = 30;                         // drones a generation
    static constexpr int numberOfBest = 20;                          // reporters kept to breed from
    static constexpr int reinjectedIndividual = 5;                   // elite carried over unchanged
    static constexpr int modOfSavedIndividualForEachGeneration = 1;  // every n-th id is saved
    static constexpr float minFitness = -5000.0f;                    // raw fitness mapped to 0
    static constexpr float maxFitness = 5000.0f;                     // raw fitness mapped to 1
    static constexpr int maxNumberOfSons = 30;                       // children per parent
    // Seconds.
    static inline const engine::WorldStatic<float> timelimit{20.0f};
    static inline const engine::WorldStatic<float> maxTime{240.0f};

    // minFitness .. maxFitness onto 0 .. 1.
    static float normalizeFitness(float f) { return (f - minFitness) / (maxFitness - minFitness); }
    static bool hasToBeSaved(int id) { return id % modOfSavedIndividualForEachGeneration == 0; }
};

}  // namespace outpost::lab::tuning
