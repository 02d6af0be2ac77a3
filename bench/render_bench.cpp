// Offscreen frames of the laboratory's flight scene: reading the world's shapes alone, and a
// whole picture (shapes, drawing on the machine's OpenGL, reading the pixels back) at a few
// sizes. Without an offscreen context the drawing benchmarks report why and skip.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/render/OffscreenRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "scenes/LabFlight.hpp"

namespace {

using namespace outpost;
using platform::Vec3;

// The flight scene after two simulated seconds, its drone hovering.
struct HoveringFlight {
    platform::World world{scenes::labWorldOptions(0, {}, false)};
    platform::GameObject* drone = nullptr;

    HoveringFlight() {
        drone = &scenes::buildLabFlightScene(world, {});
        world.runFor(2.0);
    }
};

void readShapes(benchmark::State& state) {
    HoveringFlight flight;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::SceneShapes::of(flight.world));
}
BENCHMARK(readShapes);

void wholeFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string reason;
    const auto renderer = platform::OffscreenRenderer::create(width, height, reason);
    if (!renderer) {
        state.SkipWithError(("no offscreen OpenGL context: " + reason).c_str());
        return;
    }
    HoveringFlight flight;
    const Vec3 at = flight.drone->transform().position();
    const platform::View view = platform::View::lookingAt(at + Vec3{-4.0f, 1.5f, -2.0f}, at);
    for (auto _ : state) {
        platform::SceneShapes scene = platform::SceneShapes::of(flight.world);
        scene.addSunWhenUnlit();
        benchmark::DoNotOptimize(renderer->render(scene, view));
    }
}
BENCHMARK(wholeFrame)->Args({320, 180})->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
