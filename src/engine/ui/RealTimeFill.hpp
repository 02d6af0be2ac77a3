#pragma once
// Fills the image on its object from empty to full over a number of real seconds each time
// the object is shown, so a countdown ring keeps running while the game is frozen.

#include <functional>

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class RealTimeFill : public engine::Component {
public:
    float seconds = 5.0f;  // real seconds, empty to full
    // While it answers true the fill holds where it is, as a countdown waits for whatever
    // covers the screen; empty, the fill never waits.
    std::function<bool()> holdWhile;

    void onEnable() override;
    void update() override;
};

}  // namespace outpost::engine
