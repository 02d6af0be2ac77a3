// One generation of the genetic algorithm: 30 drones, each on its own circuit copy, flying the
// 20 s lifetime from birth to the reports, on one core. The figure to read is the simulated
// seconds of the 30 drones together per wall second ("sim_x"), against 300 times real time.

#include <benchmark/benchmark.h>

#include "platform/scene/World.hpp"
#include "scenes/GeneticScene.hpp"
#include "tuning/GAmanager.hpp"

namespace {

using namespace outpost;

constexpr float kFrame = 1.0f / 60.0f;

void geneticGeneration(benchmark::State& state) {
    double simulated = 0.0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        platform::World world(platform::WorldOptions{.seed = seed++});
        scenes::GeneticSceneOptions options;
        options.autoSave = false;
        tuning::GAmanager& manager = scenes::buildGeneticScene(world, options);
        while (manager.generations().empty())
            world.runFrame(kFrame);
        simulated += world.time().time;
    }
    state.counters["sim_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(geneticGeneration)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
