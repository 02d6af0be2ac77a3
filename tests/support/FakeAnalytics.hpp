#pragma once
// An analytics service for tests: it answers the dependency check at once with the status
// set, and keeps the events logged and, apart, every other call.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AnalyticsService.hpp"

namespace outpost::testing {

class FakeAnalytics : public engine::AnalyticsService {
public:
    engine::DependencyStatus status = engine::DependencyStatus::Available;
    std::vector<std::string> events;
    std::vector<std::string> calls;

    void checkAndFixDependencies(std::function<void(engine::DependencyStatus)> onStatus) override { onStatus(status); }
    void setCollectionEnabled(bool enabled) override { calls.emplace_back(enabled ? "collect" : "no collect"); }
    void setUserProperty(std::string_view name, std::string_view value) override {
        calls.push_back(std::string(name) + "=" + std::string(value));
    }
    void setUserId(std::string_view id) override { calls.push_back("user " + std::string(id)); }
    void setMinimumSessionDuration(std::chrono::milliseconds duration) override {
        calls.push_back("minimum " + std::to_string(duration.count()));
    }
    void setSessionTimeout(std::chrono::milliseconds timeout) override {
        calls.push_back("timeout " + std::to_string(timeout.count()));
    }
    void logEvent(std::string_view name) override { events.emplace_back(name); }
};

}  // namespace outpost::testing
