#pragma once
// Ending the application at the player's request. The game only asks; how the process goes
// (closing the window, leaving the command line's loop) is the platform's business.

namespace outpost::engine {

class AppQuitter {
public:
    virtual ~AppQuitter() = default;
    virtual void quit() = 0;
};

}  // namespace outpost::engine
