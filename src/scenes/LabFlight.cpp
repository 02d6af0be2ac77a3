/*
 * Sets up a drone that holds one point, runs it and copies its FlightRecorder's figures into a
 * result. flyLab makes the world, builds the scene, attaches the trace, steps the frames through
 * runLabFlight and reads the figures before the world goes out of scope. A caller with its own
 * world can use the builder and labFlightResult directly, in that order.
 */
#include "scenes/LabFlight.hpp"

#include <utility>

#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/DroneTemplate.hpp"
#include "scenes/LabWorld.hpp"
#include "scenes/RouteTemplates.hpp"

namespace outpost::scenes {

using platform::GameObject;
using platform::Vec3;
using platform::World;

GameObject& buildLabFlightScene(World& world, const LabFlightOptions& options) {
    World::BuildScope scope(world);
    GameObject& ground = buildLabGround(world);
    GameObject& drone = world.instantiate(droneTemplate(options.drone), options.start);
    // Must come before the first frame, because runLabFlight checks right after it whether the
    // gains were applied.
    readGainsIfGiven(drone, options.gains);
    // The default facing point is relative to the held one, at its height: holding (0, 5, 0) means
    // facing (1000, 5, 0).
    holdSinglePoint(world, drone, options.point,
                    options.lookingPoint.value_or(options.point + Vec3{1000.0f, 0.0f, 0.0f}));
    auto& recorder = drone.addComponent<FlightRecorder>();
    recorder.settle = options.settle;
    recorder.ground = ground.ref();
    return drone;
}

// Needs a drone from buildLabFlightScene, as the recorder is dereferenced without a check.
LabFlightResult labFlightResult(const GameObject& drone) {
    const auto& recorder = *drone.getComponent<FlightRecorder>();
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

LabFlightResult flyLab(const LabFlightOptions& options, std::function<void(const FlightSample&)> trace,
                       const FlightProgress& progress) {
    World world(labWorldOptions(options.seed, options.gains, options.echoLog));
    GameObject& drone = buildLabFlightScene(world, options);
    drone.getComponent<FlightRecorder>()->trace = std::move(trace);

    const std::optional<double> speed =
        runLabFlight(world, drone, options.seconds, options.frameSeconds, progress, options.snapshot, options.watch);
    // No speed means the gains were not applied; the default figures returned here describe no
    // flight.
    if (!speed) {
        LabFlightResult unflown;
        unflown.gainsLoaded = false;
        return unflown;
    }
    LabFlightResult result = labFlightResult(drone);
    result.simSecondsPerWallSecond = *speed;
    return result;
}

}  // namespace outpost::scenes
