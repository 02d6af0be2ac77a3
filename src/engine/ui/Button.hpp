#pragma once
// A button that calls its listeners when tapped. Whoever drives the world (a test, the
// window) taps it with click().

#include "engine/scene/Component.hpp"
#include "engine/ui/Event.hpp"

namespace outpost::engine {

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    // Calls the listeners when the button is interactable, enabled and on an active object;
    // returns whether it did, as a tap on a greyed-out or hidden button does nothing.
    bool click();
};

}  // namespace outpost::engine
