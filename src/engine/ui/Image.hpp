#pragma once
// A sprite on the screen. A filled image shows only the fraction fillAmount of its sprite,
// which is how bars and round timers are drawn.

#include <string>

#include "engine/core/Mathf.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {

class Image : public Component {
public:
    enum class Type { Simple, Filled };

    std::string sprite;
    Color color;  // tint, RGBA 0..1
    Type type = Type::Simple;

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = Mathf::clamp01(amount); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace outpost::engine
