/*
 * Checks the button's own state before a tap reaches its listeners.
 */
#include "platform/ui/Button.hpp"

namespace outpost::platform {

bool Button::click() {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    onClick.invoke();
    return true;
}

}  // namespace outpost::platform
