#pragma once
// The position (0..1) of a scrolled view and the visible fraction (size, 0..1) of its content;
// listeners hear every change of the position made through setValue.

#include "engine/core/Mathf.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Event.hpp"

namespace outpost::engine {

class Scrollbar : public Component {
public:
    Event<float> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    void setValue(float value);
    [[nodiscard]] float size() const { return size_; }
    void setSize(float size) { size_ = Mathf::clamp01(size); }

private:
    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace outpost::engine
