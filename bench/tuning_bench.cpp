// The genetic algorithm's generations: 30 drones, each on its own circuit copy, flying the 20 s
// lifetime from birth to the reports. The figure to read is the simulated seconds of the drones
// together per wall second ("sim_x"): against 300 times real time for one generation on one
// core, and, for independent runs side by side, against J times the one-job figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "apps/LabTuning.hpp"
#include "apps/ParallelRuns.hpp"
#include "platform/scene/World.hpp"
#include "scenes/GeneticScene.hpp"
#include "tuning/GAmanager.hpp"

namespace {

using namespace outpost;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Simulated seconds of a run of the given generations from the given seed, stepped in the
// tuning commands' frames.
double simulateGenerations(std::uint32_t seed, std::size_t generations) {
    platform::World world(platform::WorldOptions{.seed = seed});
    scenes::GeneticSceneOptions options;
    options.autoSave = false;
    tuning::GAmanager& manager = scenes::buildGeneticScene(world, options);
    while (manager.generations().size() < generations)
        world.runFrame(apps::kTuningFrame);
    return world.time().time;
}

void geneticGeneration(benchmark::State& state) {
    double simulated = 0.0;
    std::uint32_t seed = 1;
    for (auto _ : state)
        simulated += simulateGenerations(seed++, 1);
    state.counters["sim_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(geneticGeneration)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Sixteen runs of two generations, seeds 1 to 16, at most J at a time, as the command's --runs
// 16 --jobs J runs them; "sim_x" divided by the one-job figure is the speed-up. The speed-up
// splits into two figures: "run_ms", a run's mean wall time (against the one-job row it shows how
// much each run slowed beside the others), and "packing", the share of the J threads' wall time
// spent in runs (below 1 when threads wait idle for the last runs).
void geneticRuns(benchmark::State& state) {
    constexpr int kRuns = 16;
    struct Timed {
        double simulated = 0.0;
        double wall = 0.0;
    };
    const auto jobs = static_cast<int>(state.range(0));
    double simulated = 0.0;
    double inRuns = 0.0;
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<Timed> runs = apps::runParallel<Timed>(kRuns, jobs, [](int run) {
            const auto begin = std::chrono::steady_clock::now();
            const double seconds = simulateGenerations(static_cast<std::uint32_t>(run + 1), 2);
            return Timed{seconds, secondsSince(begin)};
        });
        elapsed += secondsSince(start);
        for (const Timed& run : runs) {
            simulated += run.simulated;
            inRuns += run.wall;
        }
    }
    state.counters["sim_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    const double runCount = static_cast<double>(state.iterations()) * kRuns;
    state.counters["run_ms"] = 1000.0 * inRuns / runCount;
    state.counters["packing"] = inRuns / (std::min(jobs, kRuns) * elapsed);
}
BENCHMARK(geneticRuns)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(apps::defaultJobs())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
