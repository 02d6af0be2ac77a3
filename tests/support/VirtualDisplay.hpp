#pragma once
// An X server with no screen (Xvfb) for the tests that open real windows: it starts on a free
// display, DISPLAY points at it while it lives, and it is stopped with the test.

#include <string>

#include <sys/types.h>

namespace outpost::testing {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    [[nodiscard]] bool running() const { return server_ > 0 && reason_.empty(); }
    // Why it did not start (Xvfb missing, for one).
    [[nodiscard]] const std::string& reason() const { return reason_; }

private:
    pid_t server_ = -1;
    std::string reason_;
};

}  // namespace outpost::testing
