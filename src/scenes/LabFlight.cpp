#include "scenes/LabFlight.hpp"

#include <chrono>
#include <utility>

#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/DroneTemplate.hpp"
#include "scenes/RouteTemplates.hpp"

namespace outpost::scenes {

using platform::GameObject;
using platform::Vec3;
using platform::World;

namespace {

GameObject& buildGround(World& world) {
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<platform::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
    return ground;
}

}  // namespace

GameObject& buildLabFlightScene(World& world, const LabFlightOptions& options) {
    World::BuildScope scope(world);
    GameObject& ground = buildGround(world);
    GameObject& drone = world.instantiate(droneTemplate(options.drone), options.start);
    holdSinglePoint(world, drone, options.point,
                    options.lookingPoint.value_or(options.point + Vec3{1000.0f, 0.0f, 0.0f}));
    auto& recorder = drone.addComponent<FlightRecorder>();
    recorder.settle = options.settle;
    recorder.ground = ground.ref();
    return drone;
}

LabFlightResult flyLab(const LabFlightOptions& options, std::function<void(const FlightSample&)> trace) {
    World world(platform::WorldOptions{.seed = options.seed});
    GameObject& drone = buildLabFlightScene(world, options);
    auto& recorder = *drone.getComponent<FlightRecorder>();
    recorder.trace = std::move(trace);

    const auto began = std::chrono::steady_clock::now();
    world.runFor(options.seconds, options.frameSeconds);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;

    LabFlightResult result;
    result.finalPosition = drone.transform().position();
    result.rmsError = recorder.rmsError();
    result.maxError = recorder.maxError;
    result.maxHeadingError = recorder.maxHeadingError;
    result.touchedGround = recorder.touchedGround;
    result.allFinite = recorder.allFinite;
    result.reachedAt = recorder.reachedAt;
    result.simSecondsPerWallSecond = wall.count() > 0.0 ? world.time().fixedTime / wall.count() : 0.0;
    return result;
}

}  // namespace outpost::scenes
