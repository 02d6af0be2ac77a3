#pragma once
// A run written as a coroutine that steps aside now and then: each turn() resumes it until it
// next awaits endOfTurn() or returns its result. Whichever thread is free takes the next turn, so
// runs of unequal cost share the cores to the end instead of leaving some idle behind the
// costliest, and a run's state lives in its coroutine frame rather than on a thread's stack.

#include <coroutine>
#include <exception>
#include <utility>

namespace outpost::engine {

template <class Result>
class TurnedRun {
public:
    struct promise_type {
        Result result{};
        std::exception_ptr failure;

        TurnedRun get_return_object() { return TurnedRun(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(Result value) { result = std::move(value); }
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TurnedRun(TurnedRun&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TurnedRun& operator=(TurnedRun&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    TurnedRun(const TurnedRun&) = delete;
    TurnedRun& operator=(const TurnedRun&) = delete;
    ~TurnedRun() {
        if (handle_) handle_.destroy();
    }

    // Runs the next turn; false once the run has returned. What the run threw comes out here.
    bool turn() {
        handle_.resume();
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
        return !handle_.done();
    }
    // The run's result, once turn() has returned false.
    Result result() && { return std::move(handle_.promise().result); }

private:
    explicit TurnedRun(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a run awaits where it may step aside for another.
inline std::suspend_always endOfTurn() { return {}; }

}  // namespace outpost::engine
