#pragma once
// Staged routines as C++20 coroutines: a routine runs until it awaits nextFrame(),
// waitSeconds(s) (scaled time) or waitRealSeconds(s), and the frame loop resumes it once
// that wait is over.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace outpost::engine {

struct Time;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;   // clock value at which the wait ends, s
    long afterFrame = 0;  // for NextFrame: resume on a later frame than this
};

class Routine {
public:
    struct promise_type {
        const Time* clock = nullptr;
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    [[nodiscard]] Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// The awaitable behind the three waits; it records what the routine waits for.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;  // scaled or real, by kind

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0.0}; }
inline WaitAwaiter waitSeconds(double seconds) { return {WaitKind::ScaledSeconds, seconds}; }
inline WaitAwaiter waitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }

using RoutineId = std::uint64_t;

}  // namespace outpost::engine
