/*
 * Keeps one status line below output that scrolls, by wiping it before each write and drawing it
 * again after. shownColumns_ holds how many characters of it stand on the screen, 0 for none.
 * Public calls take mutex_ before touching that state; clearBar and drawBar expect it held and
 * leave flushing to them.
 */
#include "apps/cli/RunProgress.hpp"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <utility>

namespace outpost::apps {

RunProgress::RunProgress() : RunProgress(std::cerr, ::isatty(STDERR_FILENO) == 1, std::chrono::steady_clock::now) {}

RunProgress::RunProgress(std::ostream& out, bool terminal, Clock clock)
    : out_(out), terminal_(terminal), clock_(std::move(clock)) {}

RunProgress::~RunProgress() { finish(); }

void RunProgress::line(std::string_view text) {
    const std::lock_guard lock(mutex_);
    const bool hadBar = shownColumns_ > 0;
    clearBar();
    std::string whole(text);
    whole += '\n';
    out_ << whole;
    if (hadBar) drawBar();
    out_.flush();
}

void RunProgress::bar(std::string_view text) {
    if (!terminal_) return;
    const std::lock_guard lock(mutex_);
    // A line break in it would leave part of the status line where a return cannot reach.
    barText_ = text.substr(0, std::min(text.find_first_of("\r\n"), kBarColumns));
    const auto now = clock_();
    // A text that comes too soon is still kept in barText_, so the next drawing, by line or bar,
    // shows the newest one.
    if (drawnOnce_ && now - lastDrawn_ < kBarInterval) return;
    drawnOnce_ = true;
    lastDrawn_ = now;
    clearBar();
    drawBar();
    out_.flush();
}

void RunProgress::finish() {
    const std::lock_guard lock(mutex_);
    if (shownColumns_ == 0) return;
    clearBar();
    out_.flush();
}

void RunProgress::clearBar() {
    if (shownColumns_ == 0) return;
    // Spaces cover the old text, since a shorter new one would leave its tail visible.
    out_ << '\r' << std::string(shownColumns_, ' ') << '\r';
    shownColumns_ = 0;
}

void RunProgress::drawBar() {
    out_ << barText_;
    shownColumns_ = barText_.size();
}

}  // namespace outpost::apps
