#pragma once
// Hands work to a world from a thread of its own after a real-time delay, the way a remote
// service's callbacks arrive from the service's threads. The world runs the work on its
// thread at the start of its next frame; work due at the same moment keeps its order.
//
// Destroying the poster stops its thread and drops the work not yet handed over. It posts
// to its world, so it must be destroyed before its world while work is still due.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/scene/World.hpp"

namespace outpost::platform {

class DelayedPoster {
public:
    using Seconds = std::chrono::duration<double>;

    explicit DelayedPoster(World& world);
    DelayedPoster(const DelayedPoster&) = delete;
    DelayedPoster& operator=(const DelayedPoster&) = delete;

    // A delay of zero or less hands the work over at once. Callable from any thread.
    void postAfter(Seconds delay, std::function<void()> work);

private:
    using Clock = std::chrono::steady_clock;

    void run(const std::stop_token& stop);
    void waitForWork(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);

    World& world_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::multimap<Clock::time_point, std::function<void()>> due_;
    // Declared last: the thread starts after, and is joined before, what it uses.
    std::jthread thread_;
};

}  // namespace outpost::platform
