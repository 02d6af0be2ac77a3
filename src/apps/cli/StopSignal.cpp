#include "apps/cli/StopSignal.hpp"

#include <atomic>

namespace outpost::apps {

namespace {

// The one flag a signal handler may touch is a process-wide one; it is written only here and
// read only through requested(), and nothing a run computes depends on it.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

extern "C" void requestStop(int /*signal*/) { stopRequested.store(true); }

}  // namespace

StopSignal::StopSignal() {
    stopRequested.store(false);
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool StopSignal::requested() { return stopRequested.load(); }

}  // namespace outpost::apps
