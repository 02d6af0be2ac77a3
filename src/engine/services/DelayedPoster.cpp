#include "engine/services/DelayedPoster.hpp"

#include <algorithm>
#include <utility>

namespace outpost::engine {

void DelayedPoster::postAfter(Seconds delay, std::function<void()> work) {
    // An equal key goes after the ones already there, which keeps same-moment work in order.
    waiting_->due.emplace(world_.time().unscaledTime + std::max(delay, Seconds::zero()).count(), std::move(work));
    if (waiting_->watched) return;
    waiting_->watched = true;
    world_.post([&world = world_, waiting = std::weak_ptr<Waiting>(waiting_)] { watch(world, waiting); });
}

void DelayedPoster::watch(World& world, const std::weak_ptr<Waiting>& waiting) {
    const std::shared_ptr<Waiting> state = waiting.lock();
    if (!state) return;
    const double now = world.time().unscaledTime;
    while (!state->due.empty() && state->due.begin()->first <= now) {
        std::function<void()> work = std::move(state->due.begin()->second);
        state->due.erase(state->due.begin());
        work();
    }
    state->watched = !state->due.empty();
    if (state->watched) world.post([&world, waiting] { watch(world, waiting); });
}

}  // namespace outpost::engine
