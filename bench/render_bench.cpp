// Offscreen frames: reading a world's shapes alone, and whole pictures (shapes, drawing on the
// machine's OpenGL, reading the pixels back) of the laboratory's flight scene at a few sizes,
// and of the play scene at level 40 and the circuit scene at 1280 x 720, with and without the
// read-back. Without an offscreen context the drawing benchmarks report why and skip.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/media/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/scenes/PlayScene.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/ropeOff.hpp"
#include "lab/scenes/LabCircuit.hpp"
#include "lab/scenes/LabFlight.hpp"
#include "render/OffscreenRenderer.hpp"

namespace {

using namespace outpost;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// A world to draw and where to draw it from.
struct Subject {
    std::unique_ptr<engine::World> world;
    render::View view;
};

// The flight scene after two simulated seconds, its drone hovering, seen from beside it.
Subject hoveringFlight() {
    Subject s{std::make_unique<engine::World>(lab::scenes::labWorldOptions(0, false)), {}};
    engine::GameObject& drone = lab::scenes::buildLabFlightScene(*s.world, {});
    s.world->runFor(2.0);
    const Vec3 at = drone.transform().position();
    s.view = render::View::lookingAt(at + Vec3{-4.0f, 1.5f, -2.0f}, at);
    return s;
}

// The circuit scene twenty seconds into the flight, seen from high above the circuit's side.
Subject circuitFlight() {
    Subject s{std::make_unique<engine::World>(lab::scenes::labWorldOptions(0, false)), {}};
    lab::scenes::buildLabCircuitScene(*s.world, {});
    s.world->runFor(20.0);
    s.view = render::View::lookingAt({-40.0f, 30.0f, -40.0f}, {0.0f, 5.0f, 0.0f});
    return s;
}

// Level 40 started as the menu starts it, after the player has taken over and the level's NPCs
// have come, seen through the player's camera.
Subject levelForty() {
    Subject s{std::make_unique<engine::World>(engine::WorldOptions{.seed = 11}), {}};
    engine::World& world = *s.world;
    game::scenes::registerPlayScene(world);
    game::shell::startLevel(world, 40);
    auto handedOver = [&world] {
        const auto* handOver = world.findObjectOfType<game::shell::ropeOff>();
        return handOver && handOver->Isstart;
    };
    for (int i = 0; i < 60 * 12 && !handedOver(); ++i)
        world.runFrame(kFrame);
    for (int i = 0; i < 60 * 20 && world.findObjectsOfType<game::kit::KitNpcDamage>().size() < 12; ++i)
        world.runFrame(kFrame);
    const engine::Camera* camera = engine::Camera::main(world);
    const auto view = camera ? render::View::of(*camera) : std::nullopt;
    s.view = view ? *view : render::View::lookingAt({0.0f, 1.6f, -5.0f}, {});
    return s;
}

using Build = Subject (*)();

void readShapes(benchmark::State& state, Build build) {
    const Subject s = build();
    for (auto _ : state)
        benchmark::DoNotOptimize(render::SceneShapes::of(*s.world));
    const render::SceneShapes scene = render::SceneShapes::of(*s.world);
    state.counters["shapes"] = static_cast<double>(scene.shapes.size());
    state.counters["lines"] = static_cast<double>(scene.lines.size());
}
BENCHMARK_CAPTURE(readShapes, flight, hoveringFlight);
BENCHMARK_CAPTURE(readShapes, circuit, circuitFlight);
BENCHMARK_CAPTURE(readShapes, level40, levelForty);

std::unique_ptr<render::OffscreenRenderer> rendererFor(benchmark::State& state) {
    auto renderer =
        render::OffscreenRenderer::create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!renderer) {
        state.SkipWithError(("no offscreen OpenGL context: " + renderer.error()).c_str());
        return nullptr;
    }
    return std::move(*renderer);
}

// What a screenshot costs: the shapes read, drawn and read back.
void wholeFrame(benchmark::State& state, Build build) {
    const auto renderer = rendererFor(state);
    if (!renderer) return;
    const Subject s = build();
    for (auto _ : state) {
        render::SceneShapes scene = render::SceneShapes::of(*s.world);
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
        render::SceneShapes scene = render::SceneShapes::of(*s.world);
        scene.addSunWhenUnlit();
        renderer->draw(scene, s.view);
    }
}
BENCHMARK_CAPTURE(drawnFrame, circuit, circuitFlight)->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnFrame, level40, levelForty)->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
