#pragma once
// The date and time of day as the device tells them, in UTC and in local time. The game only
// reads it; whether it follows the machine or a client sets it is the platform's business.

#include <chrono>

namespace outpost::engine {

class WallClock {
public:
    using Instant = std::chrono::system_clock::time_point;
    using LocalTime = std::chrono::local_time<Instant::duration>;

    virtual ~WallClock() = default;

    // The current moment, in UTC.
    [[nodiscard]] virtual Instant now() const = 0;
    // Local time less UTC at that moment; it changes with the zone and daylight saving.
    [[nodiscard]] virtual std::chrono::seconds localOffset(Instant at) const = 0;

    [[nodiscard]] LocalTime localNow() const;
    [[nodiscard]] LocalTime toLocal(Instant at) const;
    // The moment a local reading stands for. In the hour a daylight-saving change repeats,
    // the reading is taken with the offset that holds just after it.
    [[nodiscard]] Instant fromLocal(LocalTime local) const;
};

}  // namespace outpost::engine
