#pragma once
// One stored analytics event.

#include <cstdint>
#include <string>

namespace outpost::engine {

struct AnalyticsEvent {
    // UTC, ISO 8601 with milliseconds: "2024-05-01T09:30:00.250Z".
    std::string time;
    std::int64_t session = 0;  // session number, from 1
    std::string userId;
    std::string name;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace outpost::engine
