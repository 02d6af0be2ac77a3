#pragma once
// An analytics service that passes everything on to another one and keeps the names of the
// events logged, so the automation driver can report what the game sent.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsService.hpp"

namespace outpost::apps {

class RecordingAnalytics final : public engine::AnalyticsService {
public:
    explicit RecordingAnalytics(std::unique_ptr<engine::AnalyticsService> inner) : inner_(std::move(inner)) {}

    void checkAndFixDependencies(std::function<void(engine::DependencyStatus)> onStatus) override {
        inner_->checkAndFixDependencies(std::move(onStatus));
    }
    void setCollectionEnabled(bool enabled) override { inner_->setCollectionEnabled(enabled); }
    void setUserProperty(std::string_view name, std::string_view value) override {
        inner_->setUserProperty(name, value);
    }
    void setUserId(std::string_view id) override { inner_->setUserId(id); }
    void setMinimumSessionDuration(std::chrono::milliseconds duration) override {
        inner_->setMinimumSessionDuration(duration);
    }
    void setSessionTimeout(std::chrono::milliseconds timeout) override { inner_->setSessionTimeout(timeout); }
    // Recorded before passing on, so an event the service refuses is still reported.
    void logEvent(std::string_view name) override {
        logged_.emplace_back(name);
        inner_->logEvent(name);
    }

    // The event names logged since the previous call.
    std::vector<std::string> takeNew() { return std::exchange(logged_, {}); }

private:
    std::unique_ptr<engine::AnalyticsService> inner_;
    std::vector<std::string> logged_;
};

}  // namespace outpost::apps
