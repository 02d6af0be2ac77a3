/*
 * Keeps a moment in now_ that changes only through set() and advance(), and derives the local
 * offset from a fixed value or from the C library's zone rules.
 */
#include "engine/time/HeadlessWallClock.hpp"

#include <cmath>
#include <ctime>
#include <string>

#include "engine/core/Log.hpp"

namespace outpost::engine {

HeadlessWallClock::HeadlessWallClock(Log& log) : HeadlessWallClock(log, std::chrono::system_clock::now()) {}

HeadlessWallClock::HeadlessWallClock(Log& log, Instant start) : log_(log), now_(start) {}

std::chrono::seconds HeadlessWallClock::localOffset(Instant at) const {
    if (fixedOffset_) return *fixedOffset_;
    // g++ 12 has no time-zone database in <chrono>; the C library's zone rules stand in.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC, 7200 for UTC+2, with daylight saving as it applies at
    // that moment. A failed conversion counts as UTC.
    if (!localtime_r(&seconds, &local)) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

void HeadlessWallClock::advance(double seconds) {
    if (!std::isfinite(seconds)) {
        log_.warning("clock: cannot advance by " + std::to_string(seconds) + " seconds");
        return;
    }
    // Rounds to the nearest clock tick, since plain conversion would cut fractions off and lose
    // time over many frames. The check above matters because NaN or infinity has no integer tick
    // count.
    now_ += std::chrono::round<Instant::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace outpost::engine
