/*
 * Sends each line through one spdlog logger to two sinks, a buffer in memory and standard error.
 * The reading methods look only at the buffer, so they give the same answer whether echo is on or
 * off. The buffer and its unread mark are guarded by the sink's mutex, which base_sink also holds
 * while it calls sink_it_.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <deque>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace outpost::engine {

namespace {

LogLevel fromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::warn:
            return LogLevel::Warning;
        case spdlog::level::err:
        case spdlog::level::critical:
            return LogLevel::Error;
        default:
            return LogLevel::Info;
    }
}

}  // namespace

// Keeps the newest lines in memory; the driver takes the unread ones, tests search them.
class Log::CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> all() {
        std::lock_guard lock(mutex_);
        return {lines_.begin(), lines_.end()};
    }

    std::vector<LogLine> takeNew() {
        std::lock_guard lock(mutex_);
        // unread_ is the index of the first line not yet taken and never exceeds lines_.size().
        std::vector<LogLine> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(unread_), lines_.end());
        unread_ = lines_.size();
        return fresh;
    }

    std::size_t count(std::string_view text) {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view into the message being logged, so the text is copied.
        lines_.push_back({fromSpdlog(msg.level), std::string(msg.payload.begin(), msg.payload.end())});
        if (lines_.size() > kCaptureLimit) {
            lines_.pop_front();
            // Dropping the front line shifts every index down by one: a mark at 5 must become 4. A
            // mark already at 0 stays there, and that unread line is lost.
            unread_ = unread_ > 0 ? unread_ - 1 : 0;
        }
    }
    void flush_() override {}

private:
    std::deque<LogLine> lines_;
    std::size_t unread_ = 0;
};

Log::Log(bool echo) : capture_(std::make_shared<CaptureSink>()) {
    auto echoSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    echoSink->set_pattern("[%l] %v");
    // The order matters: setEcho finds the standard error sink at index 1.
    logger_ = std::make_shared<spdlog::logger>("outpost", spdlog::sinks_init_list{capture_, echoSink});
    // The logger lets every level through; turning echo off silences only its own sink.
    logger_->set_level(spdlog::level::trace);
    setEcho(echo);
}

Log::~Log() = default;

void Log::info(std::string_view text) { logger_->info(text); }

void Log::warning(std::string_view text) { logger_->warn(text); }

void Log::error(std::string_view text) { logger_->error(text); }

void Log::setEcho(bool echo) { logger_->sinks()[1]->set_level(echo ? spdlog::level::trace : spdlog::level::off); }

std::vector<LogLine> Log::lines() const { return capture_->all(); }

std::vector<LogLine> Log::takeNew() { return capture_->takeNew(); }

bool Log::contains(std::string_view text) const { return capture_->count(text) > 0; }

std::size_t Log::count(std::string_view text) const { return capture_->count(text); }

}  // namespace outpost::engine
