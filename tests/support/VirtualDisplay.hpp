#pragma once
// An X server with no screen (Xvfb) for the tests that open real windows: it starts on a free
// display the first time a test asks for it, DISPLAY points at it from then on, and it is
// stopped when the test program ends. One server serves the whole program, since a desktop
// window keeps its connection to the display once it has opened one.

#include <string>

#include <sys/types.h>

namespace outpost::testing {

class VirtualDisplay {
public:
    static VirtualDisplay& shared();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    [[nodiscard]] bool running() const { return server_ > 0 && reason_.empty(); }
    // Why it did not start (Xvfb missing, for one).
    [[nodiscard]] const std::string& reason() const { return reason_; }

private:
    VirtualDisplay();

    pid_t server_ = -1;
    std::string reason_;
};

}  // namespace outpost::testing
