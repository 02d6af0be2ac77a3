// Independent runs taking turns on several threads.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/jobs/ParallelRuns.hpp"
#include "engine/jobs/TurnedRun.hpp"

namespace outpost::engine {
namespace {

// Run n gives up its turn n times, so runs finish at different moments and run 0 without waiting
// at all. That shows whether results are stored by index or by order of completion.
TurnedRun<int> squareInTurns(int run) {
    for (int turn = 0; turn < run; ++turn)
        co_await endOfTurn();
    const int square = run * run;
    co_return square;
}

TEST(ParallelRuns, EveryRunRunsOnceAndItsResultLandsAtItsIndex) {
    // Covers a single job, fewer jobs than the ten runs, and far more.
    for (const int jobs : {1, 3, 8, 64}) {
        SCOPED_TRACE(jobs);
        const std::vector<int> squares = runParallel<int>(10, jobs, squareInTurns);
        ASSERT_EQ(squares.size(), 10u);
        for (int run = 0; run < 10; ++run)
            EXPECT_EQ(squares[static_cast<std::size_t>(run)], run * run);
    }
    EXPECT_TRUE(runParallel<int>(0, 4, squareInTurns).empty());
}

TEST(ParallelRuns, OpenRunsTakeTurnsAndTheNextOpensWhenOneEnds) {
    constexpr int kRuns = 3, kTurns = 3;
    std::vector<int> turns;  // one job, so one thread writes it
    // With one job only one run is open, so run 1 cannot start until run 0 has used all three
    // turns. The record comes out in blocks, not as 0, 1, 2, 0, 1, 2.
    runParallel<int>(kRuns, 1, [&](int run) -> TurnedRun<int> {
        for (int turn = 0; turn < kTurns; ++turn) {
            turns.push_back(run);
            co_await endOfTurn();
        }
        co_return 0;
    });
    const std::vector<int> oneAfterAnother = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    EXPECT_EQ(turns, oneAfterAnother);
}

// What a run holds lives only while it is open, so memory follows the jobs and not the runs.
TEST(ParallelRuns, NoMoreRunsAreOpenAtOnceThanJobs) {
    for (const int jobs : {1, 3, 8}) {
        SCOPED_TRACE(jobs);
        std::atomic<int> open = 0, mostOpen = 0;
        runParallel<int>(40, jobs, [&](int run) -> TurnedRun<int> {
            const int now = ++open;
            // Raises the maximum without a lock. A failed exchange reloads seen with the current
            // maximum, so the loop ends once this thread has stored its count or another has
            // stored one at least as high.
            for (int seen = mostOpen; seen < now && !mostOpen.compare_exchange_weak(seen, now);) {
            }
            for (int turn = 0; turn < run % 4; ++turn)
                co_await endOfTurn();
            // Counted down before the run returns, since the next one may open as soon as it has
            // ended.
            --open;
            co_return run;
        });
        EXPECT_LE(mostOpen, jobs);
        EXPECT_GE(mostOpen, 1);
    }
}

TEST(ParallelRuns, WhatARunThrowsEndsTheRunsAndComesOut) {
    const auto start = [](int run) -> TurnedRun<int> {
        // Ending a turn first makes the exception leave a resumed coroutine, not the call that
        // created it.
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
