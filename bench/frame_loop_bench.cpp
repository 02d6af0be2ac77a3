// The cost of the frame loop itself: many objects with one small component each.

#include <benchmark/benchmark.h>

#include "engine/scene/World.hpp"

namespace {

using outpost::engine::Component;
using outpost::engine::World;

class Spinner : public Component {
public:
    void update() override { angle += time().deltaTime; }
    float angle = 0.0f;
};

void frameWithObjects(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        world.createObject("spinner").addComponent<Spinner>();
    }
    for (auto _ : state) {
        world.runFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(frameWithObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
