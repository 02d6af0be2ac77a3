/*
 * Sets up a gain tuning scene: the ground and one manager object that holds a template for its
 * individuals and one circuit template per experiment. Building it creates no drone or circuit
 * yet, only the templates for them. Gains and first steps left empty in the options are filled in
 * here, the steps derived from whichever gains were chosen.
 */
#include "lab/scenes/TwiddleScene.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/IndividualDrone.hpp"
#include "lab/scenes/LabWorld.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"
#include "lab/tuning/twiddleBehaviour.hpp"
#include "lab/tuning/twiddleManager.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;

namespace {

// Spans 28 by 20 units, with heights from 4 to 10, so a drone has to climb and descend along the
// way.
std::vector<Vec3> climbingCircuitMarkers() {
    return {{0.0f, 6.0f, 0.0f},   {12.0f, 8.0f, -2.0f}, {24.0f, 10.0f, 0.0f}, {26.0f, 10.0f, 8.0f},
            {24.0f, 8.0f, 16.0f}, {12.0f, 6.0f, 18.0f}, {0.0f, 4.0f, 16.0f},  {-2.0f, 5.0f, 8.0f}};
}

// A level loop of 18 by 14 units, with shorter legs and closer corners than the default circuit.
std::vector<Vec3> tightCircuitMarkers() {
    return {{0.0f, 6.0f, 0.0f},   {8.0f, 6.0f, -1.0f}, {16.0f, 6.0f, 0.0f}, {17.0f, 6.0f, 6.0f},
            {16.0f, 6.0f, 12.0f}, {8.0f, 6.0f, 13.0f}, {0.0f, 6.0f, 12.0f}, {-1.0f, 6.0f, 6.0f}};
}

// The drone with a route tracker steering its controller's marker and a disabled individual,
// which its manager enables.
engine::Template individualTemplate(const TwiddleSceneOptions& options) {
    // Copies the two settings it needs, as the template is called after the options may have gone.
    return [drone = options.drone, hidebody = options.hidebody](World& world, Vec3 position, Quat rotation,
                                                                GameObject* parent) -> GameObject& {
        World::BuildScope scope(world);
        GameObject& body = buildTrackedDrone(world, drone, position, rotation, parent);
        auto& individual = body.addComponent<tuning::twiddleBehaviour>();
        individual.hidebody = hidebody;
        individual.setEnabled(false);
        return body;
    };
}

}  // namespace

// One step per gene, in the same order, proportional to the gene's size. The sign is dropped, so
// genes of 2 and -2 get equal steps, and a gene of 0 gets a step of 0.
std::vector<float> firstSteps(std::span<const float> genes) {
    std::vector<float> steps;
    steps.reserve(genes.size());
    for (const float gene : genes)
        steps.push_back(TwiddleSceneOptions::kStepShare * std::abs(gene));
    return steps;
}

std::vector<std::vector<Vec3>> twiddleCircuits() {
    return {defaultCircuitMarkers(), climbingCircuitMarkers(), tightCircuitMarkers()};
}

tuning::twiddleManager& buildTwiddleScene(World& world, const TwiddleSceneOptions& options) {
    World::BuildScope scope(world);
    buildLabGround(world);
    GameObject& object = world.createObject("twiddleManager");
    object.transform().setPosition(options.position);
    auto& manager = object.addComponent<tuning::twiddleManager>();
    manager.originalIndividual = individualTemplate(options);
    // Experiments keep the order of options.circuits; an empty list leaves the manager without any
    // added here.
    for (const std::vector<Vec3>& markers : options.circuits) {
        manager.experiments.push_back(
            circuitTemplate(individualCircuitOffsets(markers, options.startBelowFirstMarker)));
    }
    manager.startingTime = options.startingTime;
    manager.step = options.step;
    manager.maxExpTime = options.maxExpTime;
    manager.myVals = options.myVals.empty() ? tuning::defaultGains() : options.myVals;
    // Has to follow the line that sets myVals, because the default steps are computed from the
    // manager's final gains and so match them in number.
    manager.potencialChanges = options.potencialChanges.empty() ? firstSteps(manager.myVals) : options.potencialChanges;
    manager.folder = options.folder;
    manager.autoSave = options.autoSave;
    manager.readFile = options.readFile;
    manager.PathFileToRead = options.PathFileToRead;
    return manager;
}

}  // namespace outpost::lab::scenes
