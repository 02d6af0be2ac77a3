#include "engine/ui/Slider.hpp"

#include <cmath>

#include "engine/core/Mathf.hpp"

namespace outpost::engine {

void Slider::setValue(float value) {
    const float constrained = constrain(value);
    if (constrained == value_) {
        return;
    }
    value_ = constrained;
    onValueChanged.invoke(value_);
}

void Slider::setMinValue(float minValue) {
    minValue_ = minValue;
    setValue(value_);
}

void Slider::setMaxValue(float maxValue) {
    maxValue_ = maxValue;
    setValue(value_);
}

void Slider::setWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    setValue(value_);
}

float Slider::constrain(float value) const {
    // Rounding before clamping keeps the value inside the range; halves go to the even
    // neighbour, as game engines round.
    const float rounded = wholeNumbers_ ? std::nearbyint(value) : value;
    return Mathf::clamp(rounded, minValue_, maxValue_);
}

}  // namespace outpost::engine
