#pragma once
// Independent runs on their own threads, at most jobs at a time. A run builds and steps a world
// of its own, so runs share nothing; each result lands at its run's index whatever the order in
// which the runs finish.

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace outpost::apps {

// The number of jobs when none is asked for: one per hardware thread.
inline int defaultJobs() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The threads runParallel starts for runs at most jobs at a time: never more than the runs, and
// at least one.
inline int parallelThreads(int runs, int jobs) { return std::clamp(jobs, 1, std::max(runs, 1)); }

template <class Result>
std::vector<Result> runParallel(int runs, int jobs, const std::function<Result(int run)>& work) {
    std::vector<Result> results(static_cast<std::size_t>(std::max(runs, 0)));
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int run = next++; run < runs; run = next++)
            results[static_cast<std::size_t>(run)] = work(run);
    };
    const int threads = parallelThreads(runs, jobs);
    if (threads == 1) {
        worker();
        return results;
    }
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    return results;
}

}  // namespace outpost::apps
