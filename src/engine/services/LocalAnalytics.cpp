#include "engine/services/LocalAnalytics.hpp"

#include <cstdio>
#include <ctime>
#include <utility>

namespace outpost::engine {

LocalAnalytics::LocalAnalytics(World& world, const DataFolder& folder, Clock clock)
    : world_(world),
      folder_(folder),
      clock_(std::move(clock)),
      file_(openFolder(folder, world.log()), world.log()),
      session_(file_.lastSession() + 1),
      lastActivity_(clock_()) {}

std::filesystem::path LocalAnalytics::openFolder(const DataFolder& folder, Log& log) {
    // A folder that cannot be made shows up as a file that cannot be opened.
    folder.ensureExists(log);
    return folder.path() / AnalyticsEventFile::kFileName;
}

LocalAnalytics::Clock LocalAnalytics::systemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

std::string LocalAnalytics::utcText(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time - seconds).count();
    const std::time_t whole = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    // Sized for any int in every field, which is what the compiler checks against.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buf;
}

void LocalAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> onStatus) {
    if (!file_.isOpen() && folder_.ensureExists(world_.log()) && file_.open()) {
        session_ = file_.lastSession() + 1;
    }
    const DependencyStatus status = file_.isOpen() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    world_.post([alive = std::weak_ptr<AliveToken>(alive_), onStatus = std::move(onStatus), status] {
        if (!alive.expired() && onStatus) onStatus(status);
    });
}

void LocalAnalytics::setUserProperty(std::string_view name, std::string_view value) {
    userProperties_.insert_or_assign(std::string(name), std::string(value));
}

void LocalAnalytics::logEvent(std::string_view name) {
    const auto now = clock_();
    if (now - lastActivity_ > sessionTimeout_) ++session_;
    lastActivity_ = now;
    if (!collectionEnabled_) return;
    file_.append({utcText(now), session_, userId_, std::string(name)});
}

}  // namespace outpost::engine
