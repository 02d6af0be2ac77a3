/*
 * Builds a hover test and reads back how well the drone held its point. The scene attaches a
 * FlightRecorder that gathers errors as frames pass, and labFlightResult copies its totals out.
 * flyLab joins the two through the shared runner and gives no stop test of its own.
 */
#include "lab/scenes/LabFlight.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Vec3;
using engine::World;

GameObject& buildLabFlightScene(World& world, const LabFlightOptions& options) {
    World::BuildScope scope(world);
    GameObject& ground = buildLabGround(world);
    GameObject& drone = world.instantiate(droneTemplate(options.run.drone), options.start);
    readGainsIfGiven(drone, options.run.gains);
    // The default point to face moves with the held point: holding (0,5,0) means facing
    // (1000,5,0), level with the drone.
    holdSinglePoint(world, drone, options.point,
                    options.lookingPoint.value_or(options.point + Vec3{1000.0f, 0.0f, 0.0f}));
    auto& recorder = drone.addComponent<navigation::FlightRecorder>();
    recorder.settle = options.settle;
    recorder.ground = ground.ref();
    return drone;
}

// The world goes unused but stays in the signature, so that the function fits the runner's figures
// callback.
LabFlightResult labFlightResult(World& /*world*/, const GameObject& drone) {
    const auto& recorder = *drone.getComponent<navigation::FlightRecorder>();
    LabFlightResult result;
    result.finalPosition = drone.transform().position();
    result.rmsError = recorder.rmsError();
    result.maxError = recorder.maxError;
    result.maxHeadingError = recorder.maxHeadingError;
    result.touchedGround = recorder.touchedGround;
    result.allFinite = recorder.allFinite;
    result.reachedAt = recorder.reachedAt;
    return result;
}

LabFlightResult flyLab(const LabFlightOptions& options) {
    const LabRunKind<LabFlightResult> flight{
        .build = [&options](World& world) -> GameObject& { return buildLabFlightScene(world, options); },
        .figures = labFlightResult,
    };
    return runLab(options.run, flight);
}

}  // namespace outpost::lab::scenes
