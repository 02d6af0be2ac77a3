#include "platform/services/DelayedPoster.hpp"

#include <algorithm>
#include <utility>

namespace outpost::platform {

DelayedPoster::DelayedPoster(World& world)
    : world_(world), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void DelayedPoster::postAfter(Seconds delay, std::function<void()> work) {
    auto wait = std::chrono::ceil<Clock::duration>(std::max(delay, Seconds::zero()));
    {
        std::lock_guard lock(mutex_);
        // An equal key goes after the ones already there, which keeps same-moment work in order.
        due_.emplace(Clock::now() + wait, std::move(work));
    }
    wake_.notify_one();
}

void DelayedPoster::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (due_.empty() || due_.begin()->first > Clock::now()) {
            waitForWork(lock, stop);
            continue;
        }
        auto first = due_.begin();
        std::function<void()> work = std::move(first->second);
        due_.erase(first);
        world_.post(std::move(work));
    }
}

void DelayedPoster::waitForWork(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    if (due_.empty()) {
        wake_.wait(lock, stop, [this] { return !due_.empty(); });
        return;
    }
    const Clock::time_point next = due_.begin()->first;
    // Wakes early only for work due sooner than what it is already waiting for.
    wake_.wait_until(lock, stop, next, [this, next] { return due_.begin()->first < next; });
}

}  // namespace outpost::platform
