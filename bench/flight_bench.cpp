// The flight model's hot paths: one PID call, one noisy read, and whole drone steps (physics,
// sensors and controller) beside a bare physics step of as many free boxes of the drone's size
// pushed by four forces each and, where MuJoCo is installed, beside MuJoCo stepping as many
// one-quadrotor models of the same box. The steps run five rounds, interleaved, and the program
// ends with each step's ratio to MuJoCo's, on the fastest round and on the median one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef OUTPOST_WITH_MUJOCO
#include <mujoco/mujoco.h>
#endif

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
    lab::flight::NoiseDraws draws(random);
    lab::flight::noiseAdder noise(draws);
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

#ifdef OUTPOST_WITH_MUJOCO

// MuJoCo's frame is z up: the drone's box (x, y, z) is (x, z, y) there, with the drone's mass,
// the laboratory's step, a ground plane, and four thrusters along the body's up at the rotor
// positions. Only physics: the thrusters hold a constant hover command.
constexpr const char* kQuadrotorModel = R"(
<mujoco model="quadrotor">
  <option timestep="0.02" gravity="0 0 -9.81"/>
  <worldbody>
    <geom name="ground" type="plane" size="200 200 0.1"/>
    <body name="drone" pos="0 0 5">
      <freejoint/>
      <geom type="box" size="0.3 0.3 0.05" mass="1.05"/>
      <site name="V1" pos="0 0.2 0"/>
      <site name="V2" pos="0 -0.2 0"/>
      <site name="O1" pos="-0.2 0 0"/>
      <site name="O2" pos="0.2 0 0"/>
    </body>
  </worldbody>
  <actuator>
    <general site="V1" gear="0 0 1 0 0 0" ctrllimited="true" ctrlrange="0 3"/>
    <general site="V2" gear="0 0 1 0 0 0" ctrllimited="true" ctrlrange="0 3"/>
    <general site="O1" gear="0 0 1 0 0 0" ctrllimited="true" ctrlrange="0 3"/>
    <general site="O2" gear="0 0 1 0 0 0" ctrllimited="true" ctrlrange="0 3"/>
  </actuator>
</mujoco>
)";

struct MujocoDrone {
    std::unique_ptr<mjModel, decltype(&mj_deleteModel)> model{nullptr, mj_deleteModel};
    std::unique_ptr<mjData, decltype(&mj_deleteData)> data{nullptr, mj_deleteData};
};

// Compiles the quadrotor from memory; an empty model (and the reason on standard error) if
// MuJoCo refuses it.
MujocoDrone loadQuadrotor() {
    const auto vfs = std::make_unique<mjVFS>();
    mj_defaultVFS(vfs.get());
    const std::string text = kQuadrotorModel;
    const auto size = static_cast<int>(text.size());
    MujocoDrone drone;
    if (mj_makeEmptyFileVFS(vfs.get(), "quadrotor.xml", size) != 0) return drone;
    std::copy(text.begin(), text.end(), static_cast<char*>(vfs->filedata[0]));
    std::array<char, 1000> error{};
    drone.model.reset(mj_loadXML("quadrotor.xml", vfs.get(), error.data(), static_cast<int>(error.size())));
    mj_deleteVFS(vfs.get());
    if (!drone.model) {
        std::fprintf(stderr, "MuJoCo refused the quadrotor: %s\n", error.data());
        return drone;
    }
    drone.data.reset(mj_makeData(drone.model.get()));
    const mjtNum hover = 1.05 * 9.81 / 4.0;
    std::fill_n(drone.data->ctrl, drone.model->nu, hover);
    return drone;
}

void mujocoSteps(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<MujocoDrone> drones;
    for (int i = 0; i < count; ++i) {
        drones.push_back(loadQuadrotor());
        if (!drones.back().data) {
            state.SkipWithError("MuJoCo refused the quadrotor model");
            return;
        }
    }
    for (int step = 0; step < 100; ++step) {
        for (MujocoDrone& d : drones)
            mj_step(d.model.get(), d.data.get());
    }
    for (auto _ : state) {
        for (MujocoDrone& d : drones)
            mj_step(d.model.get(), d.data.get());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(mujocoSteps)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

#endif

// Prints as the console does (in colour on a terminal) and keeps every round's time of each
// benchmark.
class RoundsReporter : public benchmark::ConsoleReporter {
public:
    RoundsReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                rounds_[run.run_name.function_name + "/" + run.run_name.args].push_back(run.GetAdjustedRealTime());
            }
        }
    }

    // Each of the drone and bare-box steps against MuJoCo's at the same count.
    void printRatios() {
#ifndef OUTPOST_WITH_MUJOCO
        std::printf("Built without MuJoCo (Debian's libmujoco-dev): no step to compare with.\n");
#endif
        for (const char* count : {"/1", "/30"}) {
            const std::string mujoco = std::string("mujocoSteps") + count;
            if (rounds_[mujoco].empty()) continue;
            for (const char* name : {"droneSteps", "bareBoxSteps"}) {
                const std::string ours = name + std::string(count);
                if (rounds_[ours].empty()) continue;
                std::printf("%-16s / %-15s min %.3f  median %.3f  (%zu and %zu rounds)\n", ours.c_str(), mujoco.c_str(),
                            least(ours) / least(mujoco), median(ours) / median(mujoco), rounds_[ours].size(),
                            rounds_[mujoco].size());
            }
        }
    }

private:
    double least(const std::string& name) { return *std::min_element(rounds_[name].begin(), rounds_[name].end()); }
    double median(const std::string& name) {
        std::vector<double> t = rounds_[name];
        std::sort(t.begin(), t.end());
        return t.size() % 2 == 1 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2.0;
    }

    std::map<std::string, std::vector<double>> rounds_;
};

}  // namespace

// Five interleaved rounds unless the command line says otherwise (later flags win).
int main(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    std::string rounds = "--benchmark_repetitions=5";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(rounds.data());
    args.push_back(interleave.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
