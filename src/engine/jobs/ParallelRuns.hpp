#pragma once
// Independent runs, at most jobs of them at a time, on as many threads, a turn at a time: a
// thread takes the open run that has waited longest, runs its turn and puts it back at the end
// of the line, so the open runs go on together; when one ends, the next run opens. A run builds
// and steps a world of its own, so runs share nothing, memory grows with the jobs and not with
// the runs, and where its turns end changes nothing it computes; each result lands at its run's
// index whatever the order in which the runs finish.

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/jobs/TurnedRun.hpp"

namespace outpost::engine {

// The number of jobs when none is asked for: one per hardware thread.
inline int defaultJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// How many runs go at once for at most jobs at a time: never more than the runs, and at least one.
inline int runsAtOnce(int runs, int jobs) { return std::clamp(jobs, 1, std::max(runs, 1)); }

// start(run) makes run's coroutine, which runs only on its first turn; it is called as the run
// opens. What a run throws ends them all and is thrown again here.
template <class Result>
std::vector<Result> runParallel(int runs, int jobs, const std::function<TurnedRun<Result>(int run)>& start) {
    std::vector<Result> results(static_cast<std::size_t>(std::max(runs, 0)));
    const int threads = runsAtOnce(runs, jobs);
    std::deque<std::pair<int, TurnedRun<Result>>> line;
    int unopened = 0;  // the first run not opened yet
    for (; unopened < std::min(threads, runs); ++unopened)
        line.emplace_back(unopened, start(unopened));
    std::mutex mutex;
    std::exception_ptr failure;
    const auto next = [&]() -> std::optional<std::pair<int, TurnedRun<Result>>> {
        const std::lock_guard lock(mutex);
        if (line.empty() || failure) return std::nullopt;
        auto front = std::move(line.front());
        line.pop_front();
        return front;
    };
    // A thread that finds the line empty may stop: while runs are left to open, as many are open
    // as there are threads, so the line is empty only when the runs left are held by the other
    // threads, one each.
    const auto worker = [&] {
        for (auto taken = next(); taken; taken = next()) {
            auto& [run, turns] = *taken;
            bool more = false;
            try {
                more = turns.turn();
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
                continue;
            }
            if (!more) {
                results[static_cast<std::size_t>(run)] = std::move(turns).result();
                const std::lock_guard lock(mutex);
                if (unopened < runs) {
                    line.emplace_back(unopened, start(unopened));
                    ++unopened;
                }
                continue;
            }
            const std::lock_guard lock(mutex);
            line.push_back(std::move(*taken));
        }
    };
    if (threads == 1) {
        worker();
    } else {
        std::vector<std::jthread> pool;
        pool.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(worker);
    }
    if (failure) std::rethrow_exception(failure);
    return results;
}

}  // namespace outpost::engine
