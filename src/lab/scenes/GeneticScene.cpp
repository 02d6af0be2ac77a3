/*
 * Turns a set of options into a world where a genetic search can start. Two templates go to the
 * manager: one builds an individual, a tracked drone holding its gains but still disabled, and the
 * other lays out the circuit that goes with it. Building the scene creates no drone; drones appear
 * when the manager uses the template, and each one then exempts itself from collisions with those
 * already there.
 */
#include "lab/scenes/GeneticScene.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/IndividualDrone.hpp"
#include "lab/scenes/LabWorld.hpp"
#include "lab/scenes/RouteTemplates.hpp"
#include "lab/tuning/GAmanager.hpp"
#include "lab/tuning/GainVector.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"
#include "lab/tuning/geneticBehaviour.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;

namespace {

// Each drone is an experiment of its own: it passes through every other drone, since the
// circuits of neighbours in the layout overlap and drones out of step would knock each other
// off their routes.
void passThroughOtherDrones(World& world, GameObject& drone) {
    auto* mine = drone.getComponent<engine::Collider>();
    if (!mine) return;
    // Runs while a drone is being built, so it pairs the newcomer with earlier drones, and later
    // ones pair themselves with it in turn.
    for (GameObject* other : world.findGameObjectsWithTag(drone.tag)) {
        if (auto* theirs = other->getComponent<engine::Collider>(); theirs && other != &drone) {
            world.physics().ignoreCollision(*mine, *theirs);
        }
    }
}

// The drone with a route tracker steering its controller's marker and a disabled individual
// around the default gains, which its manager enables.
engine::Template individualTemplate(const GeneticSceneOptions& options) {
    // The options are copied into the template, because the manager keeps it and may call it after
    // the caller's options are gone.
    return
        [drone = options.drone, hidebody = options.hidebody, fixedValues = options.fixedValues,
         alphas = options.valsAlphas](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
            World::BuildScope scope(world);
            GameObject& body = buildTrackedDrone(world, drone, position, rotation, parent);
            passThroughOtherDrones(world, body);
            auto& individual = body.addComponent<tuning::geneticBehaviour>();
            individual.hidebody = hidebody;
            individual.fixedValues = fixedValues;
            individual.myVals = tuning::defaultGains();
            individual.valsAlphas = alphas;
            individual.setEnabled(false);
            return body;
        };
}

}  // namespace

std::vector<Vec3> individualCircuitOffsets(const GeneticSceneOptions& options) {
    // The shared overload reads the first marker, so an empty list has to be replaced before the
    // call.
    return individualCircuitOffsets(options.markers.empty() ? defaultCircuitMarkers() : options.markers,
                                    options.startBelowFirstMarker);
}

std::vector<float> firstGenerationSpreads(const GeneticSceneOptions& options, std::span<const float> genes) {
    std::vector<float> spreads;
    // Stops at the shorter list: three genes with two alphas give two spreads, so the result can
    // be shorter than genes.
    for (std::size_t i = 0; i < genes.size() && i < options.valsAlphas.size(); ++i)
        spreads.push_back(tuning::geneticBehaviour::firstSpread(genes[i], options.valsAlphas[i]));
    return spreads;
}

tuning::GAmanager& buildGeneticScene(World& world, const GeneticSceneOptions& options) {
    World::BuildScope scope(world);
    buildLabGround(world);
    auto& manager = world.createObject("GAmanager").addComponent<tuning::GAmanager>();
    // The manager reads these fields on its first frame, so they must all be set before the world
    // advances.
    manager.originalIndividual = individualTemplate(options);
    manager.waypointCircuit = circuitTemplate(individualCircuitOffsets(options));
    manager.nextPosition = options.nextPosition;
    manager.distanceBetweenClones = options.distanceBetweenClones;
    manager.folder = options.folder;
    manager.autoSave = options.autoSave;
    manager.readFile = options.readFile;
    manager.PathFileToRead = options.PathFileToRead;
    return manager;
}

}  // namespace outpost::lab::scenes
