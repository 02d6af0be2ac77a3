// The genetic algorithm's generations: 30 drones, each on its own circuit copy, flying the 20 s
// lifetime from birth to the reports. The figure to read is the simulated seconds of the drones
// together per wall second ("sim_x"): against 300 times real time for one generation on one
// core, and, for independent runs side by side, against J times the one-job figure.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/jobs/ParallelRuns.hpp"
#include "engine/jobs/TurnedRun.hpp"
#include "engine/scene/World.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/scenes/TuningFrames.hpp"
#include "lab/tuning/GAmanager.hpp"

namespace {

using namespace outpost;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Simulated seconds of a run of the given generations from the given seed, stepped in the
// tuning commands' frames and turns.
engine::TurnedRun<double> simulateGenerations(std::uint32_t seed, std::size_t generations) {
    engine::World world(engine::WorldOptions{.seed = seed});
    lab::scenes::GeneticSceneOptions options;
    options.autoSave = false;
    lab::tuning::GAmanager& manager = lab::scenes::buildGeneticScene(world, options);
    while (manager.generations().size() < generations) {
        world.runFrame(lab::scenes::kTuningFrame);
        if (world.time().frameCount % lab::scenes::kTurnFrames == 0) co_await engine::endOfTurn();
    }
    co_return world.time().time;
}

void geneticGeneration(benchmark::State& state) {
    double simulated = 0.0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        engine::TurnedRun<double> run = simulateGenerations(seed++, 1);
        while (run.turn()) {
        }
        simulated += std::move(run).result();
    }
    state.counters["sim_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(geneticGeneration)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kRuns = 16;

// A run's simulated seconds and the wall time of its turns.
struct Timed {
    double simulated = 0.0;
    double wall = 0.0;
};

// The run, its turns timed.
engine::TurnedRun<Timed> timed(engine::TurnedRun<double> run) {
    double wall = 0.0;
    for (;;) {
        const auto begin = std::chrono::steady_clock::now();
        const bool more = run.turn();
        wall += secondsSince(begin);
        if (!more) break;
        co_await engine::endOfTurn();
    }
    co_return Timed{std::move(run).result(), wall};
}

// Times kRuns runs at most J at a time, as the command's --runs 16 --jobs J runs them, and
// returns the seconds they simulated; start(run) makes a run that returns its run's. Two figures
// split the speed-up: "run_ms", a run's mean time in its turns (against the one-job row it shows
// how much each run slowed beside the others), and "packing", the share of the J threads' wall
// time spent in turns (below 1 when threads sit idle for the last turns).
double timeRuns(benchmark::State& state, const std::function<engine::TurnedRun<double>(int run)>& start) {
    const auto jobs = static_cast<int>(state.range(0));
    double simulated = 0.0;
    double inRuns = 0.0;
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const std::vector<Timed> runs =
            engine::runParallel<Timed>(kRuns, jobs, [&](int run) { return timed(start(run)); });
        elapsed += secondsSince(begin);
        for (const Timed& run : runs) {
            simulated += run.simulated;
            inRuns += run.wall;
        }
    }
    const double runCount = static_cast<double>(state.iterations()) * kRuns;
    state.counters["run_ms"] = 1000.0 * inRuns / runCount;
    state.counters["packing"] = inRuns / (engine::runsAtOnce(kRuns, jobs) * elapsed);
    return simulated;
}

// One step of an xorshift chain, held in a register so that it is neither vectorised nor folded
// away.
void advance(std::uint64_t& x) {
    x ^= x << 13U;
    x ^= x >> 7U;
    x ^= x << 17U;
    benchmark::DoNotOptimize(x);
}

// Integer work that keeps a core's arithmetic units busy and touches no memory: eight chains side
// by side. Another hardware thread on the same physical core takes units from it.
void registerWork(int steps) {
    std::uint64_t a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, h = 8;
    for (int step = 0; step < steps; ++step) {
        advance(a), advance(b), advance(c), advance(d);
        advance(e), advance(f), advance(g), advance(h);
    }
    benchmark::DoNotOptimize(a ^ b ^ c ^ d ^ e ^ f ^ g ^ h);
}

// Integer work in one chain, every step waiting for the one before: it leaves most of a core's
// units idle, so another hardware thread on the same physical core barely slows it.
void chainWork(int steps) {
    std::uint64_t x = 1;
    for (int step = 0; step < steps; ++step)
        advance(x);
    benchmark::DoNotOptimize(x);
}

// Sixteen runs of two generations, seeds 1 to 16; "sim_x" divided by the one-job figure is the
// speed-up.
void geneticRuns(benchmark::State& state) {
    const double simulated =
        timeRuns(state, [](int run) { return simulateGenerations(static_cast<std::uint32_t>(run + 1), 2); });
    state.counters["sim_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

// As many turns as a genetic run of two 20 s generations takes, at 60 frames a second.
constexpr auto kRegisterTurns = static_cast<int>(2L * 20 * 60 / lab::scenes::kTurnFrames);

// steps of register-only work, about a genetic run's length, in as many turns as one.
engine::TurnedRun<double> registerRun(void (*work)(int steps), int steps) {
    for (int turn = 0; turn < kRegisterTurns; ++turn) {
        work(steps / kRegisterTurns);
        co_await engine::endOfTurn();
    }
    co_return 0.0;
}

// The same sixteen runs, each register-only work: the speed-up (the one-job time over the J-job
// time) that a program whose runs share nothing, not even memory, gets on this machine. Where
// virtual cores share physical ones with other work it falls short of J, and the genetic runs are
// best read against it. It simulates nothing, so it has no "sim_x".
void registerRuns(benchmark::State& state) {
    timeRuns(state, [](int) { return registerRun(registerWork, 27'000'000); });
}

// The same again in one chain each: where it reaches J and registerRuns does not, the virtual
// cores are hardware threads of physical cores that something else keeps busy too.
void chainRuns(benchmark::State& state) {
    timeRuns(state, [](int) { return registerRun(chainWork, 80'000'000); });
}

void jobCounts(benchmark::internal::Benchmark* runs) {
    runs->ArgName("jobs")
        ->Arg(1)
        ->Arg(2)
        ->Arg(4)
        ->Arg(8)
        ->Arg(engine::defaultJobs())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(3.0);
}
BENCHMARK(geneticRuns)->Apply(jobCounts);
BENCHMARK(registerRuns)->Apply(jobCounts);
BENCHMARK(chainRuns)->Apply(jobCounts);

}  // namespace

BENCHMARK_MAIN();
