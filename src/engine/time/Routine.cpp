/*
 * Turns a relative wait into an absolute one and leaves it in the promise, where
 * Scheduler::ready() compares it with the clock.
 */
#include "engine/time/Routine.hpp"

#include "engine/time/Time.hpp"

namespace outpost::engine {

// promise.clock must be set before the routine first runs, as Scheduler::start() does. At time
// 10.0, waitSeconds(2.5) records until = 12.5.
void WaitAwaiter::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    const Time& clock = *promise.clock;
    switch (kind) {
        case WaitKind::NextFrame:
            promise.wait = {kind, 0.0, clock.frameCount};
            break;
        case WaitKind::ScaledSeconds:
            promise.wait = {kind, clock.time + seconds, clock.frameCount};
            break;
        case WaitKind::RealSeconds:
            promise.wait = {kind, clock.unscaledTime + seconds, clock.frameCount};
            break;
        case WaitKind::None:
            promise.wait = {};
            break;
    }
}

}  // namespace outpost::engine
