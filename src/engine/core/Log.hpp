#pragma once
// The platform log: plain-text lines over spdlog, echoed to standard error and kept in a
// capture buffer so tests and the automation driver can read what was written.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}  // namespace spdlog

namespace outpost::engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // echo: also write each line to standard error.
    explicit Log(bool echo = false);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text);
    void warning(std::string_view text);
    void error(std::string_view text);

    void setEcho(bool echo);

    // Every captured line, oldest first (the buffer keeps the newest kCaptureLimit lines).
    [[nodiscard]] std::vector<LogLine> lines() const;
    // The lines written since the previous call.
    std::vector<LogLine> takeNew();
    // True when some captured line equals text exactly.
    [[nodiscard]] bool contains(std::string_view text) const;
    [[nodiscard]] std::size_t count(std::string_view text) const;

    static constexpr std::size_t kCaptureLimit = 100000;  // lines

private:
    class CaptureSink;
    std::shared_ptr<CaptureSink> capture_;
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace outpost::engine
