#pragma once
// The analytics service kept on this machine: events go to analytics.sqlite3 in the data
// folder, for developers to read with `outpost analytics list`. Call it from the world's
// thread.
//
// Collection starts disabled and nothing is stored until the game enables it. Sessions are
// numbered on from the highest in the file: a new one when the service starts and when an
// event comes after the session timeout. The minimum session duration is kept but changes
// nothing here, since every event is stored. The user id and user properties live for the
// run; the id is stored with each event.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.hpp"
#include "engine/services/AnalyticsEvent.hpp"
#include "engine/services/AnalyticsEventFile.hpp"
#include "engine/services/AnalyticsService.hpp"
#include "engine/store/DataFolder.hpp"

namespace outpost::engine {

class LocalAnalytics final : public AnalyticsService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::chrono::milliseconds kDefaultMinimumSessionDuration = std::chrono::seconds(10);
    static constexpr std::chrono::milliseconds kDefaultSessionTimeout = std::chrono::minutes(30);

    // clock gives the events' times; tests pass their own.
    LocalAnalytics(World& world, const DataFolder& folder, Clock clock = systemClock());

    // Available once the events file is open; tries to open it again if it was not. An
    // answer still queued when the service is destroyed is dropped.
    void checkAndFixDependencies(std::function<void(DependencyStatus)> onStatus) override;
    void setCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void setUserProperty(std::string_view name, std::string_view value) override;
    void setUserId(std::string_view id) override { userId_ = id; }
    void setMinimumSessionDuration(std::chrono::milliseconds duration) override { minimumSession_ = duration; }
    void setSessionTimeout(std::chrono::milliseconds timeout) override { sessionTimeout_ = timeout; }
    void logEvent(std::string_view name) override;

    [[nodiscard]] bool collectionEnabled() const { return collectionEnabled_; }
    [[nodiscard]] const std::string& userId() const { return userId_; }
    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& userProperties() const {
        return userProperties_;
    }
    [[nodiscard]] std::chrono::milliseconds minimumSessionDuration() const { return minimumSession_; }
    [[nodiscard]] std::chrono::milliseconds sessionTimeout() const { return sessionTimeout_; }
    [[nodiscard]] std::int64_t session() const { return session_; }
    // The stored events, oldest first.
    [[nodiscard]] std::vector<AnalyticsEvent> events() const { return file_.events(); }

    static Clock systemClock();
    // "2024-05-01T09:30:00.250Z".
    static std::string utcText(std::chrono::system_clock::time_point time);

private:
    struct AliveToken {};

    static std::filesystem::path openFolder(const DataFolder& folder, Log& log);

    World& world_;
    DataFolder folder_;
    Clock clock_;
    AnalyticsEventFile file_;
    bool collectionEnabled_ = false;
    std::string userId_;
    std::map<std::string, std::string, std::less<>> userProperties_;
    std::chrono::milliseconds minimumSession_ = kDefaultMinimumSessionDuration;
    std::chrono::milliseconds sessionTimeout_ = kDefaultSessionTimeout;
    std::int64_t session_;
    std::chrono::system_clock::time_point lastActivity_;
    std::shared_ptr<AliveToken> alive_ = std::make_shared<AliveToken>();
};

}  // namespace outpost::engine
