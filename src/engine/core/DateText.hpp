#pragma once
// Date-and-time text independent of the process locale: the ISO 8601 form the game writes,
// and the general date-and-time forms of the common device cultures, which older stored
// values may hold.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace outpost::engine {

// "2026-12-24T10:00:00Z": UTC, whole seconds (the fraction is dropped).
std::string formatIsoInstant(std::chrono::system_clock::time_point instant);

// "YYYY-MM-DDTHH:MM:SS", an optional fraction of a second, then "Z" or an offset "+HH:MM" /
// "-HH:MM"; a text without its zone is refused, since it names no single moment.
std::optional<std::chrono::system_clock::time_point> parseIsoInstant(std::string_view text);

// A local reading in a culture's general form, short date then long time: "12/24/2026
// 10:00:00" or "12/24/2026 10:00:00 AM" (month first, or day first when the first number
// cannot be a month), "24.12.2026 10:00:00" (day first) and "2026-12-24 10:00:00".
std::optional<std::chrono::local_seconds> parseGeneralDateTime(std::string_view text);

}  // namespace outpost::engine
