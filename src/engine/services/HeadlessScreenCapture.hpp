#pragma once
// The screen capture of a world with nothing drawn: it keeps every picture asked for, with
// the simulated time of the request, so a test or an automation client can see what would
// have been saved, and when.

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ScreenCapture.hpp"

namespace outpost::engine {

class Log;
struct Time;

struct ScreenCaptureRequest {
    std::string path;
    int supersize = 1;  // picture size factor over the screen's
    // Scaled seconds since the world started.
    double time = 0.0;

    bool operator==(const ScreenCaptureRequest&) const = default;
};

class HeadlessScreenCapture : public ScreenCapture {
public:
    HeadlessScreenCapture(Log& log, const Time& time) : log_(log), time_(time) {}

    void capture(std::string_view path, int supersize) override;

    // Every picture asked for, oldest first.
    [[nodiscard]] const std::vector<ScreenCaptureRequest>& requests() const { return requests_; }

private:
    Log& log_;
    const Time& time_;
    std::vector<ScreenCaptureRequest> requests_;
};

}  // namespace outpost::engine
