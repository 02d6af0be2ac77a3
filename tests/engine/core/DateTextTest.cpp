/*
 * Checks the writing of UTC instants as ISO text and the reading of two kinds of date text. ISO
 * texts must name their zone and are read as points on the system clock; general texts carry no
 * zone and are read as local times. Both readers give an empty optional for text they refuse, so
 * one table can hold good and bad input side by side.
 */
#include "engine/core/DateText.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace outpost::engine {
namespace {

using namespace std::chrono;

constexpr sys_seconds kChristmasEveTen = sys_days{2026y / December / 24} + 10h;

// Fractions are rounded down: 999 ms past ten still writes 10:00:00, and 1 ms before it writes
// 09:59:59.
TEST(DateTextTest, WritesUtcInWholeSeconds) {
    EXPECT_EQ(formatIsoInstant(kChristmasEveTen), "2026-12-24T10:00:00Z");
    EXPECT_EQ(formatIsoInstant(kChristmasEveTen + 999ms), "2026-12-24T10:00:00Z");
    EXPECT_EQ(formatIsoInstant(kChristmasEveTen - 1ms), "2026-12-24T09:59:59Z");
    EXPECT_EQ(formatIsoInstant(sys_days{2028y / February / 29} + 23h + 59min + 59s), "2028-02-29T23:59:59Z");
}

struct IsoCase {
    const char* text;
    std::optional<system_clock::time_point> instant;
};

TEST(DateTextTest, ReadsIsoMomentsWithTheirZoneOnly) {
    // The offset is subtracted to reach UTC: 11:00 at +01:00 and 04:30 at -05:30 are both 10:00.
    // Refused are a missing zone, a space for the T, 29 February outside a leap year, hour 24 and
    // trailing text.
    const IsoCase kCases[] = {
        {"2026-12-24T10:00:00Z", kChristmasEveTen},
        {"2026-12-24T11:00:00+01:00", kChristmasEveTen},
        {"2026-12-24T04:30:00-05:30", kChristmasEveTen},
        {"2026-12-24T10:00:00.25Z", kChristmasEveTen + 250ms},
        {"2026-12-24T10:00:00", std::nullopt},
        {"2026-12-24 10:00:00Z", std::nullopt},
        {"2026-02-29T10:00:00Z", std::nullopt},
        {"2026-12-24T24:00:00Z", std::nullopt},
        {"2026-12-24T10:00:00Zjunk", std::nullopt},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const IsoCase& c : kCases)
        EXPECT_EQ(parseIsoInstant(c.text), c.instant) << c.text;
}

struct LocalCase {
    const char* text;
    std::optional<local_seconds> reading;
};

TEST(DateTextTest, ReadsTheGeneralFormsOfCommonCultures) {
    // Only the count of seconds is carried over into the local type; no time zone is applied.
    const local_seconds eveTen{(sys_days{2026y / December / 24} + 10h).time_since_epoch()};
    const local_seconds newYearNight{(sys_days{2027y / January / 2} + 0h + 5min + 7s).time_since_epoch()};
    // With slashes the month comes first where that fits, so 1/2/2027 is 2 January, while 24/12
    // can only be day first. Dots mean day first. 12 AM is hour 0 and 12 PM hour 12, and 13 with
    // PM is refused.
    const LocalCase kCases[] = {
        {"12/24/2026 10:00:00", eveTen},
        {"12/24/2026 10:00:00 AM", eveTen},
        {"12/24/2026 10:00:00 PM", eveTen + 12h},
        {"1/2/2027 12:05:07 AM", newYearNight},
        {"1/2/2027 12:05:07 PM", newYearNight + 12h},
        {"24/12/2026 10:00:00", eveTen},
        {"24.12.2026 10:00:00", eveTen},
        {"2.1.2027 0:05:07", newYearNight},
        {"2026-12-24 10:00:00", eveTen},
        {"12/24/2026 13:00:00 PM", std::nullopt},
        {"13/13/2026 10:00:00", std::nullopt},
        {"2/30/2026 10:00:00", std::nullopt},
        {"12/24/26 10:00:00", std::nullopt},
        {"12-24-2026 10:00:00", std::nullopt},
        {"Donnerstag, 24. Dezember 2026", std::nullopt},
        {"", std::nullopt},
    };
    for (const LocalCase& c : kCases)
        EXPECT_EQ(parseGeneralDateTime(c.text), c.reading) << c.text;
}

}  // namespace
}  // namespace outpost::engine
