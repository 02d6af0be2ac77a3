#pragma once
// The wall clock of a world without a device: it starts from the machine's clock or from a
// given moment and then moves only with the world's real frame time, so a run is as
// reproducible as its frames. A test or an automation client may set it, advance it and give
// it a fixed local zone.

#include <optional>

#include "engine/time/WallClock.hpp"

namespace outpost::engine {

class Log;

class HeadlessWallClock : public WallClock {
public:
    // Starts at the machine's current time.
    explicit HeadlessWallClock(Log& log);
    HeadlessWallClock(Log& log, Instant start);

    [[nodiscard]] Instant now() const override { return now_; }
    // The fixed offset when one is given, else the machine's zone at that moment.
    [[nodiscard]] std::chrono::seconds localOffset(Instant at) const override;

    void set(Instant instant) { now_ = instant; }
    // Moves the clock by that many seconds (back for a negative count); a count that is not
    // a finite number is refused and logged.
    void advance(double seconds);
    // A fixed zone, as a device whose zone the player changes; none: the machine's zone.
    void setLocalOffset(std::optional<std::chrono::seconds> offset) { fixedOffset_ = offset; }

private:
    Log& log_;
    Instant now_;
    std::optional<std::chrono::seconds> fixedOffset_;
};

}  // namespace outpost::engine
