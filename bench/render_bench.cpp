// Offscreen frames: reading a world's shapes alone, and whole pictures (shapes, drawing on the
// machine's OpenGL, reading the pixels back) of the laboratory's flight scene at a few sizes,
// and of the play scene at level 40 and the circuit scene at 1280 x 720, with and without the
// read-back. Without an offscreen context the drawing benchmarks report why and skip.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/kit/KitNpcDamage.hpp"
#include "platform/media/Camera.hpp"
#include "platform/render/OffscreenRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/LabCircuit.hpp"
#include "scenes/LabFlight.hpp"
#include "scenes/PlayScene.hpp"
#include "shell/LevelStart.hpp"
#include "shell/ropeOff.hpp"

namespace {

using namespace outpost;
using platform::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// A world to draw and where to draw it from.
struct Subject {
    std::unique_ptr<platform::World> world;
    platform::View view;
};

// The flight scene after two simulated seconds, its drone hovering, seen from beside it.
Subject hoveringFlight() {
    Subject s{std::make_unique<platform::World>(scenes::labWorldOptions(0, {}, false)), {}};
    platform::GameObject& drone = scenes::buildLabFlightScene(*s.world, {});
    s.world->runFor(2.0);
    const Vec3 at = drone.transform().position();
    s.view = platform::View::lookingAt(at + Vec3{-4.0f, 1.5f, -2.0f}, at);
    return s;
}

// The circuit scene twenty seconds into the flight, seen from high above the circuit's side.
Subject circuitFlight() {
    Subject s{std::make_unique<platform::World>(scenes::labWorldOptions(0, {}, false)), {}};
    scenes::buildLabCircuitScene(*s.world, {});
    s.world->runFor(20.0);
    s.view = platform::View::lookingAt({-40.0f, 30.0f, -40.0f}, {0.0f, 5.0f, 0.0f});
    return s;
}

// Level 40 started as the menu starts it, after the player has taken over and the level's NPCs
// have come, seen through the player's camera.
Subject levelForty() {
    Subject s{std::make_unique<platform::World>(platform::WorldOptions{.seed = 11}), {}};
    platform::World& world = *s.world;
    scenes::registerPlayScene(world);
    shell::startLevel(world, 40);
    auto handedOver = [&world] {
        const auto* handOver = world.findObjectOfType<shell::ropeOff>();
        return handOver && handOver->Isstart;
    };
    for (int i = 0; i < 60 * 12 && !handedOver(); ++i)
        world.runFrame(kFrame);
    for (int i = 0; i < 60 * 20 && world.findObjectsOfType<platform::KitNpcDamage>().size() < 12; ++i)
        world.runFrame(kFrame);
    const platform::Camera* camera = platform::Camera::main(world);
    const auto view = camera ? platform::View::of(*camera) : std::nullopt;
    s.view = view ? *view : platform::View::lookingAt({0.0f, 1.6f, -5.0f}, {});
    return s;
}

using Build = Subject (*)();

void readShapes(benchmark::State& state, Build build) {
    const Subject s = build();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::SceneShapes::of(*s.world));
    const platform::SceneShapes scene = platform::SceneShapes::of(*s.world);
    state.counters["shapes"] = static_cast<double>(scene.shapes.size());
    state.counters["lines"] = static_cast<double>(scene.lines.size());
}
BENCHMARK_CAPTURE(readShapes, flight, hoveringFlight);
BENCHMARK_CAPTURE(readShapes, circuit, circuitFlight);
BENCHMARK_CAPTURE(readShapes, level40, levelForty);

std::unique_ptr<platform::OffscreenRenderer> rendererFor(benchmark::State& state) {
    std::string reason;
    auto renderer =
        platform::OffscreenRenderer::create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), reason);
    if (!renderer) state.SkipWithError(("no offscreen OpenGL context: " + reason).c_str());
    return renderer;
}

// What a screenshot costs: the shapes read, drawn and read back.
void wholeFrame(benchmark::State& state, Build build) {
    const auto renderer = rendererFor(state);
    if (!renderer) return;
    const Subject s = build();
    for (auto _ : state) {
        platform::SceneShapes scene = platform::SceneShapes::of(*s.world);
        scene.addSunWhenUnlit();
        benchmark::DoNotOptimize(renderer->render(scene, s.view));
    }
}
BENCHMARK_CAPTURE(wholeFrame, flight, hoveringFlight)
    ->Args({320, 180})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, circuit, circuitFlight)->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, level40, levelForty)->Args({1280, 720})->Unit(benchmark::kMillisecond);

// What a window's frame costs: the shapes read and drawn, to the end of the drawing, without
// the read-back.
void drawnFrame(benchmark::State& state, Build build) {
    const auto renderer = rendererFor(state);
    if (!renderer) return;
    const Subject s = build();
    for (auto _ : state) {
        platform::SceneShapes scene = platform::SceneShapes::of(*s.world);
        scene.addSunWhenUnlit();
        renderer->draw(scene, s.view);
    }
}
BENCHMARK_CAPTURE(drawnFrame, circuit, circuitFlight)->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnFrame, level40, levelForty)->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
