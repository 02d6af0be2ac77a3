/*
 * Turns down presses while the control is inactive or disabled, answering whether onPress was
 * invoked.
 */
#include "scenes/HoldButton.hpp"

namespace outpost::scenes {

bool HoldButton::press() {
    if (!isActiveAndEnabled()) return false;
    onPress.invoke();
    return true;
}

}  // namespace outpost::scenes
