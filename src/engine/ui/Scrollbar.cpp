/*
 * Clamps before comparing, so pushing past an end already reached notifies nobody.
 */
#include "engine/ui/Scrollbar.hpp"

namespace outpost::engine {

void Scrollbar::setValue(float value) {
    const float clamped = Mathf::clamp01(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    onValueChanged.invoke(value_);
}

}  // namespace outpost::engine
