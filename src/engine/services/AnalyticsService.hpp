#pragma once
// The analytics service: named events about how the game is played, with the user's id and
// properties, grouped into sessions. Nothing is collected until collection is enabled.

#include <chrono>
#include <functional>
#include <string_view>

namespace outpost::engine {

enum class DependencyStatus { Available, UnavailableOther };

// "Available" or "UnavailableOther".
std::string_view dependencyStatusName(DependencyStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Makes the service ready if it can; onStatus is called on a later frame, on the world's
    // thread, with whether it is.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> onStatus) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void setUserId(std::string_view id) = 0;
    // The shortest engagement the service counts as a session.
    virtual void setMinimumSessionDuration(std::chrono::milliseconds duration) = 0;
    // After this long without an event, the next one starts a new session.
    virtual void setSessionTimeout(std::chrono::milliseconds timeout) = 0;
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace outpost::engine
