// The flight model's hot paths: one PID call, one noisy read, and whole drone steps (physics,
// sensors and controller) beside a bare physics step of as many free boxes of the drone's size
// pushed by four forces each.

#include <benchmark/benchmark.h>

#include "flight/PID.hpp"
#include "flight/droneSettings.hpp"
#include "flight/noiseAdder.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/DroneTemplate.hpp"
#include "scenes/RouteTemplates.hpp"

namespace {

using namespace outpost;
using platform::Vec3;

constexpr float kStep = 0.02f;

void pidGetU(benchmark::State& state) {
    using s = flight::droneSettings;
    platform::World world;
    const platform::World::Current current(world);
    flight::PID pid(s::axisPID_P, s::axisPID_I, s::axisPID_D, s::axisPID_U);
    float err = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pid.getU(err, kStep));
        err = -err;
    }
}
BENCHMARK(pidGetU);

void noiseGetNoise(benchmark::State& state) {
    platform::Random random(1);
    flight::noiseAdder noise(random);
    float value = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(noise.getNoise(value));
        value += 0.001f;
    }
}
BENCHMARK(noiseGetNoise);

// Places n things on a grid wide enough that they never touch, above a ground.
Vec3 slot(int i) {
    const int row = i / 6;
    const int column = i % 6;
    return {static_cast<float>(column) * 4.0f, 5.0f, static_cast<float>(row) * 4.0f};
}

void addGround(platform::World& world) {
    platform::GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<platform::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
}

// Runs one physics step a frame and counts a step of every body as one item.
void runSteps(benchmark::State& state, platform::World& world, int bodies) {
    world.runFor(2.0, kStep);
    for (auto _ : state) {
        world.runFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations() * bodies);
}

void droneSteps(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    platform::World world;
    addGround(world);
    for (int i = 0; i < count; ++i) {
        platform::GameObject& drone = world.instantiate(scenes::droneTemplate({}), slot(i));
        scenes::holdSinglePoint(world, drone, slot(i), slot(i) + Vec3{1000.0f, 0.0f, 0.0f});
    }
    runSteps(state, world, count);
}
BENCHMARK(droneSteps)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// Four forces at the rotor positions, together carrying the body's weight.
class FourForces : public platform::Component {
public:
    void fixedUpdate() override {
        platform::Rigidbody& b = *body;
        const platform::Transform& t = transform();
        const Vec3 lift = t.up() * (b.mass() * 9.81f / 4.0f);
        for (Vec3 arm : {Vec3::forward(), Vec3::back(), Vec3::left(), Vec3::right()}) {
            b.addForceAtPosition(lift, t.transformPoint(arm * spacing));
        }
    }
    platform::Ref<platform::Rigidbody> body;
    float spacing = 0.0f;
};

void bareBoxSteps(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const scenes::DroneConfig config;
    platform::World world;
    addGround(world);
    for (int i = 0; i < count; ++i) {
        platform::GameObject& box = world.createObject("box");
        box.transform().setPosition(slot(i));
        auto& body = box.addComponent<platform::Rigidbody>();
        body.setMass(config.mass);
        body.setDrag(config.drag);
        body.setAngularDrag(config.angularDrag);
        box.addComponent<platform::BoxCollider>().size = config.bodySize;
        auto& forces = box.addComponent<FourForces>();
        forces.body = platform::makeRef(body);
        forces.spacing = config.rotorSpacing;
    }
    runSteps(state, world, count);
}
BENCHMARK(bareBoxSteps)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
