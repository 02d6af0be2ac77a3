/*
 * Starts Xvfb in a forked child, learns its display number through a pipe and points DISPLAY at
 * it. The constructor waits until the server reports or closes the pipe, and a failure leaves a
 * reason. The destructor stops the server and reaps it.
 */
#include "support/VirtualDisplay.hpp"

#include <array>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace outpost::testing {

namespace {

[[noreturn]] void runServer(int displayFd) {
    const std::string fd = std::to_string(displayFd);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
}

// Xvfb writes the display's number and a newline once it accepts clients; nothing when it
// could not start.
std::string displayNumber(int readFd) {
    std::string number;
    char c = 0;
    while (read(readFd, &c, 1) == 1 && c != '\n')
        number += c;
    return number;
}

}  // namespace

VirtualDisplay& VirtualDisplay::shared() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> pipeFds{};
    if (pipe(pipeFds.data()) != 0) {
        reason_ = "no pipe for Xvfb";
        return;
    }
    server_ = fork();
    if (server_ == 0) {
        close(pipeFds[0]);
        runServer(pipeFds[1]);
    }
    // The parent's copy of the write end must go first, or the read below would never see the end
    // of the pipe when Xvfb fails.
    close(pipeFds[1]);
    const std::string number = displayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) {
        reason_ = "Xvfb did not start (is it installed?)";
        return;
    }
    // Number 99 becomes ":99".
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    // Without a child server_ is not positive, and kill with -1 would signal every process it may
    // reach.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace outpost::testing
