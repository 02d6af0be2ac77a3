// Independent runs taking turns on several threads, and the stop that SIGINT and SIGTERM ask of them.

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <vector>

#include "apps/ParallelRuns.hpp"
#include "apps/StopSignal.hpp"
#include "apps/TurnedRun.hpp"
#include "scenes/LabCircuit.hpp"

namespace outpost::apps {
namespace {

// Drives runParallel() with small coroutines and with real flights, and then StopSignal with
// raised signals. A run hands its thread on at co_await endOfTurn() and delivers its result by
// co_return; the result is stored under the run's number, whatever the order of finishing. The
// tests vary the number of jobs, from a single thread whose order can be predicted to more jobs
// than runs.
TurnedRun<int> squareInTurns(int run) {
    for (int turn = 0; turn < run; ++turn)
        co_await endOfTurn();
    const int square = run * run;
    co_return square;
}

TEST(ParallelRuns, EveryRunRunsOnceAndItsResultLandsAtItsIndex) {
    for (const int jobs : {1, 3, 8, 64}) {
        SCOPED_TRACE(jobs);
        const std::vector<int> squares = runParallel<int>(10, jobs, squareInTurns);
        ASSERT_EQ(squares.size(), 10u);
        for (int run = 0; run < 10; ++run)
            EXPECT_EQ(squares[static_cast<std::size_t>(run)], run * run);
    }
    EXPECT_TRUE(runParallel<int>(0, 4, squareInTurns).empty());
}

TEST(ParallelRuns, RunsBeyondTheJobsTakeTurnsAndAllGoOnTogether) {
    constexpr int kRuns = 3, kTurns = 5;
    std::vector<int> turns;  // one job, so one thread writes it
    runParallel<int>(kRuns, 1, [&](int run) -> TurnedRun<int> {
        for (int turn = 0; turn < kTurns; ++turn) {
            // Noted before the turn ends, so the list shows the order in which the single thread
            // resumes the runs.
            turns.push_back(run);
            co_await endOfTurn();
        }
        co_return 0;
    });
    const std::vector<int> roundRobin = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    EXPECT_EQ(turns, roundRobin);
}

TEST(ParallelRuns, WhatARunThrowsEndsTheRunsAndComesOut) {
    const auto start = [](int run) -> TurnedRun<int> {
        co_await endOfTurn();
        // The throw comes after the first turn, so the exception leaves a resumed coroutine and
        // not the call that started it.
        if (run == 2) throw std::runtime_error("run 2 failed");
        co_return run;
    };
    for (const int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        EXPECT_THROW(runParallel<int>(5, jobs, start), std::runtime_error);
    }
}

TEST(ParallelRuns, AFlightAmongOthersIsTheFlightFlownAlone) {
    const auto fly = [](int run) {
        scenes::LabCircuitOptions options;
        options.seconds = 15.0;
        options.seed = static_cast<std::uint32_t>(run);
        return scenes::flyCircuit(options).routeDistance;
    };
    const std::vector<float> together =
        runParallel<float>(4, 4, [&](int run) -> TurnedRun<float> { co_return fly(run); });
    // The floats are compared exactly: state shared between flights on different threads could
    // show as a small difference.
    for (int run = 0; run < 4; ++run)
        EXPECT_EQ(together[static_cast<std::size_t>(run)], fly(run)) << "run " << run;
}

TEST(StopSignal, AnInterruptIsNotedInsteadOfEndingTheProcessUntilTheScopeEnds) {
    struct sigaction before {};
    // With a null new action sigaction only reads the current handler.
    sigaction(SIGINT, nullptr, &before);
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Made anew for each signal, so the check that nothing is requested also shows, the second
        // time round, that the earlier request was cleared.
        const StopSignal stop;
        EXPECT_FALSE(StopSignal::requested());
        // raise returns only after the handler has run, so the flag can be read at once.
        std::raise(signal);
        EXPECT_TRUE(StopSignal::requested());
    }
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handler is put back";
}

}  // namespace
}  // namespace outpost::apps
