#pragma once
// A long run's progress on standard error: finished lines that scroll, and below them one live
// status line redrawn in place on a terminal, a few times a second at most. The clock only paces
// the redraws; nothing a run computes reads it.

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

namespace outpost::apps {

class RunProgress {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The least time between two drawings of the status line.
    static constexpr std::chrono::milliseconds kBarInterval{250};
    // A longer status line is cut, since one that wraps on the terminal cannot be redrawn in place.
    static constexpr std::size_t kBarColumns = 79;

    // Standard error, whether it is a terminal, and the steady clock.
    RunProgress();
    RunProgress(std::ostream& out, bool terminal, Clock clock);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // One finished line, written whole; the status line steps aside and comes back below it.
    void line(std::string_view text);
    // The status line's new text, drawn on a terminal unless the last drawing is too recent;
    // it ends at a line break or after kBarColumns characters.
    void bar(std::string_view text);
    // Takes the status line away.
    void finish();

private:
    void clearBar();
    void drawBar();

    std::mutex mutex_;
    std::ostream& out_;
    bool terminal_;
    Clock clock_;
    std::string barText_;
    std::size_t shownColumns_ = 0;
    bool drawnOnce_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace outpost::apps
