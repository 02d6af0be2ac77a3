// Independent runs taking turns on several threads.

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <vector>

#include "engine/jobs/ParallelRuns.hpp"
#include "engine/jobs/TurnedRun.hpp"

namespace outpost::engine {
namespace {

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
        if (run == 2) throw std::runtime_error("run 2 failed");
        co_return run;
    };
    for (const int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        EXPECT_THROW(runParallel<int>(5, jobs, start), std::runtime_error);
    }
}

}  // namespace
}  // namespace outpost::engine
