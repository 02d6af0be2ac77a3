// Flights that take turns with others on several threads fly as they do alone.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/jobs/ParallelRuns.hpp"
#include "engine/jobs/TurnedRun.hpp"
#include "lab/scenes/LabCircuit.hpp"

namespace outpost::lab::scenes {
namespace {

TEST(ParallelRuns, AFlightAmongOthersIsTheFlightFlownAlone) {
    const auto fly = [](int run) {
        LabCircuitOptions options;
        options.run.seconds = 15.0;
        options.run.seed = static_cast<std::uint32_t>(run);
        return flyCircuit(options).routeDistance;
    };
    const std::vector<float> together =
        engine::runParallel<float>(4, 4, [&](int run) -> engine::TurnedRun<float> { co_return fly(run); });
    for (int run = 0; run < 4; ++run)
        EXPECT_EQ(together[static_cast<std::size_t>(run)], fly(run)) << "run " << run;
}

}  // namespace
}  // namespace outpost::lab::scenes
