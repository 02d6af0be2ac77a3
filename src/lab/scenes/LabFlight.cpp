#include "lab/scenes/LabFlight.hpp"

#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/LabWorld.hpp"
#include "lab/scenes/RouteTemplates.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::Vec3;
using engine::World;

GameObject& buildLabFlightScene(World& world, const LabFlightOptions& options) {
    World::BuildScope scope(world);
    GameObject& ground = buildLabGround(world);
    GameObject& drone = world.instantiate(droneTemplate(options.drone), options.start);
    readGainsIfGiven(drone, options.gains);
    holdSinglePoint(world, drone, options.point,
                    options.lookingPoint.value_or(options.point + Vec3{1000.0f, 0.0f, 0.0f}));
    auto& recorder = drone.addComponent<navigation::FlightRecorder>();
    recorder.settle = options.settle;
    recorder.ground = ground.ref();
    return drone;
}

LabFlightResult labFlightResult(const GameObject& drone) {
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

LabFlightResult flyLab(const LabFlightOptions& options, std::function<void(const navigation::FlightSample&)> trace,
                       const FlightProgress& progress) {
    World world(labWorldOptions(options.seed, options.gains, options.echoLog));
    GameObject& drone = buildLabFlightScene(world, options);
    drone.getComponent<navigation::FlightRecorder>()->trace = std::move(trace);

    const std::optional<double> speed =
        runLabFlight(world, drone, options.seconds, options.frameSeconds, progress, options.snapshot, options.watch);
    if (!speed) {
        LabFlightResult unflown;
        unflown.gainsLoaded = false;
        return unflown;
    }
    LabFlightResult result = labFlightResult(drone);
    result.simSecondsPerWallSecond = *speed;
    return result;
}

}  // namespace outpost::lab::scenes
