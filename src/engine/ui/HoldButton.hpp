#pragma once
// An on-screen control that acts while it is held: its press listeners run when a touch
// goes down on it and its release listeners when the touch lifts. Whoever drives the world
// (the window, a test) calls press() and release().

#include "engine/scene/Component.hpp"
#include "engine/ui/Event.hpp"

namespace outpost::engine {

class HoldButton : public engine::Component {
public:
    engine::Event<> onPress;
    engine::Event<> onRelease;

    // Like a tap, a press does nothing on a hidden or switched-off control.
    bool press();
    void release() { onRelease.invoke(); }
};

}  // namespace outpost::engine
