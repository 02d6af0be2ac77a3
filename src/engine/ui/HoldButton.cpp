/*
 * Gates presses on the control's state, while release() notifies unconditionally.
 */
#include "engine/ui/HoldButton.hpp"

namespace outpost::engine {

bool HoldButton::press() {
    if (!isActiveAndEnabled()) return false;
    onPress.invoke();
    return true;
}

}  // namespace outpost::engine
