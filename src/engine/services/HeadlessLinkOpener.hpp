#pragma once
// The link opener of a world without a desktop: it keeps every link it was asked to open, so
// a test or an automation client can see where the game tried to send the player.

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/LinkOpener.hpp"

namespace outpost::engine {

class Log;

class HeadlessLinkOpener : public LinkOpener {
public:
    explicit HeadlessLinkOpener(Log& log) : log_(log) {}

    void open(std::string_view link) override;

    // Every link opened, oldest first.
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

private:
    Log& log_;
    std::vector<std::string> opened_;
};

}  // namespace outpost::engine
