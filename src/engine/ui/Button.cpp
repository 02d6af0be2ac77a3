/*
 * Runs the click listeners to completion before reporting true to the caller.
 */
#include "engine/ui/Button.hpp"

namespace outpost::engine {

bool Button::click() {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    onClick.invoke();
    return true;
}

}  // namespace outpost::engine
