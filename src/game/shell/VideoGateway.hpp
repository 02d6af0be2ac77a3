#pragma once
// The one way the game's screens reach the rewarded videos and the analytics: the menu, the
// store and the mission ask it whether a video is ready, show one, and log events. The
// arsenal's gateway implements it over the two video networks; the shell only knows this.

#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::game::shell {

class VideoGateway : public engine::Component {
public:
    // The first network has a video ready.
    [[nodiscard]] virtual bool videoReady() const = 0;
    // A video of either network is on the screen, from its showing to its close. A phone's
    // full-screen video covers the game, so what counts down in real time waits for it.
    [[nodiscard]] virtual bool videoShowing() const = 0;
    // Shows a video: the first network's when it has one, else the second network's.
    virtual void showVideo() = 0;
    // Shows the second network's video, whatever the first has.
    virtual void showSecondNetworkVideo() = 0;
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace outpost::game::shell
