/*
 * Runs delayed calls and coroutine routines against a shared clock, once per run(). Code that runs
 * from here may itself schedule, cancel, start or stop, so cancelling and stopping only mark
 * entries, new entries are appended, and marked ones are removed after each pass. The scheduler
 * owns the coroutine frames handed to start() and destroys them when they finish, are stopped or
 * are cleared.
 */
#include "engine/time/Scheduler.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"

namespace outpost::engine {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    calls_.clear();
    for (auto& r : routines_) {
        r.handle.destroy();
    }
    routines_.clear();
}

void Scheduler::schedule(Component* owner, InvokeKey key, std::function<void()> call, float delay, float interval) {
    calls_.push_back({owner, key, std::move(call), clock_.time + delay, interval, nextOrder_++});
}

void Scheduler::cancel(const Component* owner, InvokeKey key) {
    for (auto& c : calls_) {
        if (c.owner == owner && c.key == key) {
            c.cancelled = true;
        }
    }
}

void Scheduler::cancelAll(const Component* owner) {
    for (auto& c : calls_) {
        if (c.owner == owner) {
            c.cancelled = true;
        }
    }
}

bool Scheduler::isPending(const Component* owner, InvokeKey key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.key == key; });
}

RoutineId Scheduler::start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return 0;
    }
    // Needed before the first resume, because the routine's first wait reads the clock through its
    // promise.
    handle.promise().clock = &clock_;
    RoutineId id = nextRoutine_++;
    routines_.push_back({id, owner, handle});
    // The first step runs right here, up to the first wait. It may start further routines and move
    // the vector's elements, so the entry is found again by id; a routine that ends in this step
    // yields id 0.
    if (!resume(handle)) {
        std::erase_if(routines_, [id](const Running& r) { return r.id == id; });
        handle.destroy();
        return 0;
    }
    return id;
}

void Scheduler::stop(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id == id) {
            r.stopped = true;
        }
    }
}

void Scheduler::stopAll(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner == owner) {
            r.stopped = true;
        }
    }
}

void Scheduler::run() {
    // Calls go first, so routines resumed in the same frame see their effects.
    runCalls();
    runRoutines();
}

void Scheduler::runCalls() {
    const std::uint64_t orderLimit = nextOrder_;  // calls scheduled while running wait for the next frame
    for (;;) {
        std::size_t next = calls_.size();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            if (c.cancelled || c.order >= orderLimit || c.due > clock_.time) {
                continue;
            }
            // The strict comparison lets the earlier entry win a tie, so calls due at the same
            // time run in the order they were scheduled.
            if (next == calls_.size() || c.due < calls_[next].due) {
                next = i;
            }
        }
        if (next == calls_.size()) {
            break;
        }
        Call& call = calls_[next];
        // Moved out because the call may schedule others, and a growing calls_ would move the
        // function while it runs. For the same reason the entry is reached by index afterwards.
        std::function<void()> fn = std::move(call.fn);
        const bool repeating = call.interval >= 0.0f;
        if (repeating) {
            // A zero interval fires once per frame rather than without end.
            call.due = call.interval > 0.0f ? call.due + call.interval : clock_.time + 1e-9;
        } else {
            // Marked before it runs, so isPending() is already false inside the call.
            call.cancelled = true;
        }
        fn();
        if (repeating && !calls_[next].cancelled) {
            calls_[next].fn = std::move(fn);
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void Scheduler::runRoutines() {
    const std::size_t count = routines_.size();  // routines started while running resume next frame
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = routines_[i];
        if (r.stopped || !ready(r.handle.promise().wait)) {
            continue;
        }
        // Copied because the routine may start others, after which the reference r could dangle.
        Routine::Handle handle = r.handle;
        if (!resume(handle)) {
            routines_[i].stopped = true;
        }
    }
    // Frames are destroyed only after the loop, since a routine may stop itself and must not be
    // destroyed while it is running.
    std::erase_if(routines_, [](Running& r) {
        if (r.stopped) {
            r.handle.destroy();
        }
        return r.stopped;
    });
}

bool Scheduler::resume(Routine::Handle handle) {
    handle.resume();
    // The promise catches what the routine throws; it is rethrown here just to log its text. The
    // false result makes the caller drop the routine, and the others go on.
    if (auto failure = handle.promise().failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            log_.error(std::string("A staged routine failed: ") + e.what());
        } catch (...) {
            log_.error("A staged routine failed");
        }
        return false;
    }
    return !handle.done();
}

bool Scheduler::ready(const Wait& wait) const {
    // A routine moves on at most once per frame: even waitSeconds(0) resumes on a later frame than
    // the one it began in.
    if (clock_.frameCount <= wait.afterFrame) {
        return false;
    }
    switch (wait.kind) {
        case WaitKind::ScaledSeconds:
            return clock_.time >= wait.until;
        case WaitKind::RealSeconds:
            return clock_.unscaledTime >= wait.until;
        default:
            return true;
    }
}

}  // namespace outpost::engine
