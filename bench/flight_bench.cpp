// The flight model's hot paths: one PID call, one noisy read, and whole drone steps (physics,
// sensors and controller) beside a bare physics step of as many free boxes of the drone's size
// pushed by four forces each.

#include <benchmark/benchmark.h>

#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/flight/PID.hpp"
#include "lab/flight/droneSettings.hpp"
#include "lab/flight/noiseAdder.hpp"
#include "lab/scenes/DroneTemplate.hpp"
#include "lab/scenes/RouteTemplates.hpp"

namespace {

using namespace outpost;
using engine::Vec3;

constexpr float kStep = 0.02f;

void pidGetU(benchmark::State& state) {
    using s = lab::flight::droneSettings;
    engine::World world;
    const engine::World::Current current(world);
    lab::flight::PID pid(s::axisPID_P, s::axisPID_I, s::axisPID_D, s::axisPID_U);
    float err = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pid.getU(err, kStep));
        err = -err;
    }
}
BENCHMARK(pidGetU);

void noiseGetNoise(benchmark::State& state) {
    engine::Random random(1);
    lab::flight::noiseAdder noise(random);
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

void addGround(engine::World& world) {
    engine::GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
}

// Runs one physics step a frame and counts a step of every body as one item.
void runSteps(benchmark::State& state, engine::World& world, int bodies) {
    world.runFor(2.0, kStep);
    for (auto _ : state) {
        world.runFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations() * bodies);
}

void droneSteps(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    addGround(world);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& drone = world.instantiate(lab::scenes::droneTemplate({}), slot(i));
        lab::scenes::holdSinglePoint(world, drone, slot(i), slot(i) + Vec3{1000.0f, 0.0f, 0.0f});
    }
    runSteps(state, world, count);
}
BENCHMARK(droneSteps)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// Four forces at the rotor positions, together carrying the body's weight.
class FourForces : public engine::Component {
public:
    void fixedUpdate() override {
        engine::Rigidbody& b = *body;
        const engine::Transform& t = transform();
        const Vec3 lift = t.up() * (b.mass() * 9.81f / 4.0f);
        for (Vec3 arm : {Vec3::forward(), Vec3::back(), Vec3::left(), Vec3::right()}) {
            b.addForceAtPosition(lift, t.transformPoint(arm * spacing));
        }
    }
    engine::Ref<engine::Rigidbody> body;
    float spacing = 0.0f;
};

void bareBoxSteps(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const lab::scenes::DroneConfig config;
    engine::World world;
    addGround(world);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& box = world.createObject("box");
        box.transform().setPosition(slot(i));
        auto& body = box.addComponent<engine::Rigidbody>();
        body.setMass(config.mass);
        body.setDrag(config.drag);
        body.setAngularDrag(config.angularDrag);
        box.addComponent<engine::BoxCollider>().size = config.bodySize;
        auto& forces = box.addComponent<FourForces>();
        forces.body = engine::makeRef(body);
        forces.spacing = config.rotorSpacing;
    }
    runSteps(state, world, count);
}
BENCHMARK(bareBoxSteps)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
