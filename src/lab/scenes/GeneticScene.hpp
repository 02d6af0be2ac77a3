#pragma once
// The genetic algorithm's scene: a ground, and the manager whose drones each fly their own
// copy of a circuit. Every value the algorithm leaves to its scene is set here, with defaults.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "lab/scenes/DroneConfig.hpp"
#include "lab/tuning/GainVector.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::lab::tuning {
class GAmanager;
}  // namespace outpost::lab::tuning

namespace outpost::lab::scenes {

struct GeneticSceneOptions {
    // Every spread alpha: a first generation of +-20 % around the default gains (2 alpha),
    // crossovers reaching 10 % of the parents' difference beyond them, mutations of at most
    // 2 % (alpha / 5). Of a first generation of 30 over 20 s, alpha 0.1 loses 2 to 10 to the
    // kill rules (seeds 1 to 5), 0.2 loses 10 to 16 and 0.3 14 to 17: wider spreads waste most
    // of the first generations, narrower ones leave the search too little to choose from.
    static constexpr float kAlpha = 0.1f;

    DroneConfig drone;
    // The circuit as the circuit scene lays it out, in route order: each drone starts below
    // its first marker by startBelowFirstMarker, however the layout places the drone.
    std::vector<engine::Vec3> markers;   // the default circuit when left empty
    float startBelowFirstMarker = 3.0f;  // m
    // The first drone's position: at the height of the circuit scene's drone.
    engine::Vec3 nextPosition{0.0f, 3.0f, 0.0f};
    float distanceBetweenClones = 5.0f;  // m
    bool hidebody = true;
    bool fixedValues = true;
    std::vector<float> valsAlphas = std::vector<float>(tuning::kGainCount, kAlpha);
    std::string folder = "genetic";
    bool autoSave = true;
    // A seed file folder\PathFileToRead for the first generation.
    bool readFile = false;
    std::string PathFileToRead;
};

// The markers as offsets from where an individual puts its circuit copy, so that the first
// lands startBelowFirstMarker above the drone.
std::vector<engine::Vec3> individualCircuitOffsets(const GeneticSceneOptions& options);

// The changes of a seed file that has a first generation spread these genes as it spreads the
// default gains: twice each gene's alpha of it, either way.
std::vector<float> firstGenerationSpreads(const GeneticSceneOptions& options, std::span<const float> genes);

// Builds the scene in world: the ground, and the object "GAmanager" with its manager, which
// makes the first generation on its first frame.
tuning::GAmanager& buildGeneticScene(engine::World& world, const GeneticSceneOptions& options);

}  // namespace outpost::lab::scenes
