// Independent runs on several threads, and the stop that SIGINT and SIGTERM ask of them.

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

#include "apps/ParallelRuns.hpp"
#include "apps/StopSignal.hpp"
#include "scenes/LabCircuit.hpp"

namespace outpost::apps {
namespace {

TEST(ParallelRuns, EveryRunRunsOnceAndItsResultLandsAtItsIndex) {
    for (const int jobs : {1, 3, 8, 64}) {
        SCOPED_TRACE(jobs);
        const std::vector<int> squares = runParallel<int>(10, jobs, [](int run) { return run * run; });
        ASSERT_EQ(squares.size(), 10u);
        for (int run = 0; run < 10; ++run)
            EXPECT_EQ(squares[static_cast<std::size_t>(run)], run * run);
    }
    EXPECT_TRUE(runParallel<int>(0, 4, [](int run) { return run; }).empty());
}

TEST(ParallelRuns, AFlightOnAThreadAmongOthersIsTheFlightFlownAlone) {
    const auto fly = [](int run) {
        scenes::LabCircuitOptions options;
        options.seconds = 15.0;
        options.seed = static_cast<std::uint32_t>(run);
        return scenes::flyCircuit(options).routeDistance;
    };
    const std::vector<float> together = runParallel<float>(4, 4, fly);
    for (int run = 0; run < 4; ++run)
        EXPECT_EQ(together[static_cast<std::size_t>(run)], fly(run)) << "run " << run;
}

TEST(StopSignal, AnInterruptIsNotedInsteadOfEndingTheProcessUntilTheScopeEnds) {
    struct sigaction before {};
    sigaction(SIGINT, nullptr, &before);
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const StopSignal stop;
        EXPECT_FALSE(StopSignal::requested());
        std::raise(signal);
        EXPECT_TRUE(StopSignal::requested());
    }
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handler is put back";
}

}  // namespace
}  // namespace outpost::apps
