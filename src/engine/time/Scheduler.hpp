#pragma once
// The world's delayed work: calls due after a number of seconds of scaled time (optionally
// repeating) and staged routines waiting for a frame or a number of seconds.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.hpp"

namespace outpost::engine {

class Component;
class Log;
struct Time;

// Identifies a delayed call by the member function it calls, so it can be cancelled.
struct InvokeKey {
    std::array<unsigned char, 16> bytes{};

    template <class M>
    static InvokeKey of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        InvokeKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }
    friend bool operator==(const InvokeKey&, const InvokeKey&) = default;
};

class Scheduler {
public:
    Scheduler(const Time& clock, Log& log) : clock_(clock), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // interval < 0: call once.
    void schedule(Component* owner, InvokeKey key, std::function<void()> call, float delay, float interval);
    void cancel(const Component* owner, InvokeKey key);
    void cancelAll(const Component* owner);
    [[nodiscard]] bool isPending(const Component* owner, InvokeKey key) const;

    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component* owner);

    // Drops every call and routine; the world does this before its objects go.
    void clear();

    // Runs the due calls and resumes the routines whose wait is over.
    void run();

    [[nodiscard]] std::size_t pendingCalls() const { return calls_.size(); }
    [[nodiscard]] std::size_t liveRoutines() const { return routines_.size(); }

private:
    struct Call {
        Component* owner;
        InvokeKey key;
        std::function<void()> fn;
        double due;           // scaled seconds, the clock's time
        float interval;       // scaled seconds; < 0 for a single call
        std::uint64_t order;  // scheduling sequence number
        bool cancelled = false;
    };
    struct Running {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    void runCalls();
    void runRoutines();
    // Resumes once; false when the routine has finished (or failed, which is logged).
    bool resume(Routine::Handle handle);
    [[nodiscard]] bool ready(const Wait& wait) const;

    const Time& clock_;
    Log& log_;
    std::vector<Call> calls_;
    std::vector<Running> routines_;
    std::uint64_t nextOrder_ = 0;
    RoutineId nextRoutine_ = 1;
};

}  // namespace outpost::engine
