#pragma once
// SIGINT and SIGTERM while a long laboratory run goes on: instead of ending the process they
// ask the run to finish its current step, save what it keeps and end normally. The handlers
// are put back as they were when the scope ends.

#include <csignal>

namespace outpost::apps {

class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // Whether a stop was asked for since this scope began.
    [[nodiscard]] static bool requested();

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace outpost::apps
