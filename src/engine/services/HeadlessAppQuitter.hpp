#pragma once
// The quitter of a world without a desktop: it only notes the request, so that a test or an
// automation client can see that the game asked to end and end the run itself.

#include "engine/services/AppQuitter.hpp"

namespace outpost::engine {

class Log;

class HeadlessAppQuitter : public AppQuitter {
public:
    static constexpr const char* kQuitLine = "Quitting the application";

    explicit HeadlessAppQuitter(Log& log) : log_(log) {}

    void quit() override;

    // Whether the game has asked to end since the world began.
    [[nodiscard]] bool requested() const { return requested_; }

private:
    Log& log_;
    bool requested_ = false;
};

}  // namespace outpost::engine
