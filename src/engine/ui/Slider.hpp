#pragma once
// A value between a minimum and a maximum that the player drags; listeners hear every
// change made through setValue. Changing the range re-clamps the value.

#include "engine/scene/Component.hpp"
#include "engine/ui/Event.hpp"

namespace outpost::engine {

class Slider : public Component {
public:
    Event<float> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    // Rounds (when whole numbers are asked for) and clamps; notifies only when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value) { value_ = constrain(value); }

    [[nodiscard]] float minValue() const { return minValue_; }
    [[nodiscard]] float maxValue() const { return maxValue_; }
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float minValue);
    void setMaxValue(float maxValue);
    void setWholeNumbers(bool wholeNumbers);

private:
    [[nodiscard]] float constrain(float value) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace outpost::engine
