#pragma once
// The twiddle search's scene: a ground, and the manager whose experiments fly one drone along
// each of its circuits at once. Every value the search leaves to its scene is set here, with
// defaults.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Vec3.hpp"
#include "lab/scenes/DroneConfig.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::lab::tuning {
class twiddleManager;
}  // namespace outpost::lab::tuning

namespace outpost::lab::scenes {

// The circuits of an experiment, markers in route order: the default circuit, which judges
// the position and heading loops on long straights and wide turns at one height; a climbing
// circuit rising 4 m and falling 6 m, the only one that asks anything of the altitude loop and
// its cascade gains; and a tight circuit, whose short sides and sharp turns ask most of the
// heading and attitude loops. Each fits in the 75 m between an experiment's drones.
std::vector<std::vector<engine::Vec3>> twiddleCircuits();

struct TwiddleSceneOptions {
    // Each gene's first step as a share of its size: a tenth moves every loop enough to tell
    // in one short experiment without losing the drone to the kill rules. The gene that goes
    // nowhere (index 21) is 0 and so gets a step of 0, which the search skips.
    static constexpr float kStepShare = 0.1f;

    DroneConfig drone;
    // One drone each, as the circuit scene lays them out: each drone starts
    // startBelowFirstMarker below its circuit's first marker, wherever the drone is.
    std::vector<std::vector<engine::Vec3>> circuits = twiddleCircuits();
    float startBelowFirstMarker = 3.0f;  // m
    // The manager's position, where the first drone of every experiment starts: at the height
    // of the circuit scene's drone; the others follow 75 m apart along +z.
    engine::Vec3 position{0.0f, 3.0f, 0.0f};
    // 10 s for the first measure, then a quarter second more per gene trial up to 30 s,
    // reached after 80 trials. In its first seconds a drone climbs to its circuit, so genes
    // judged on shorter flights are tuned for the climb. Over seeds 1 to 5, fifty experiments
    // from the settings' own 3 s left genes that flew 30 s worse than the default gains, and
    // four of five lost drones; from 10 s the genes flew 30 s better every time.
    float startingTime = 10.0f;  // s
    float step = 0.25f;          // s
    float maxExpTime = 30.0f;    // s
    // The first genes: the default gains when left empty.
    std::vector<float> myVals;
    // The first steps: kStepShare of each first gene's size when left empty.
    std::vector<float> potencialChanges;
    // Three drones far apart are easy to follow in a window, so they keep their meshes.
    bool hidebody = false;
    std::string folder = "twiddle";
    bool autoSave = true;
    // A seed file folder\PathFileToRead with the genes and their steps.
    bool readFile = false;
    std::string PathFileToRead;
};

// The first steps of a search from these genes: kStepShare of each gene's size.
std::vector<float> firstSteps(std::span<const float> genes);

// Builds the scene in world: the ground, and the object "twiddleManager" with its manager,
// which starts its first experiment on its first frame.
tuning::twiddleManager& buildTwiddleScene(engine::World& world, const TwiddleSceneOptions& options);

}  // namespace outpost::lab::scenes
