#pragma once
// An on-screen control that acts while it is held: its press listeners run when a touch
// goes down on it and its release listeners when the touch lifts. Whoever drives the world
// (the window, a test) calls press() and release().

#include "platform/scene/Component.hpp"
#include "platform/ui/Event.hpp"

namespace outpost::scenes {

class HoldButton : public platform::Component {
public:
    platform::Event<> onPress;
    platform::Event<> onRelease;

    // Like a tap, a press does nothing on a hidden or switched-off control.
    bool press();
    void release() { onRelease.invoke(); }
};

}  // namespace outpost::scenes
