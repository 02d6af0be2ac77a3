#include "engine/time/WallClock.hpp"

namespace outpost::engine {

WallClock::LocalTime WallClock::localNow() const { return toLocal(now()); }

WallClock::LocalTime WallClock::toLocal(Instant at) const { return LocalTime{at.time_since_epoch() + localOffset(at)}; }

WallClock::Instant WallClock::fromLocal(LocalTime local) const {
    // The offset at the reading taken as UTC is at most a day off; the offset at that first
    // guess is the one in force, except within hours of a change.
    const Instant asUtc{local.time_since_epoch()};
    const Instant guess = asUtc - localOffset(asUtc);
    return asUtc - localOffset(guess);
}

}  // namespace outpost::engine
