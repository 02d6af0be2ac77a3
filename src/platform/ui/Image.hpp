#pragma once
// A sprite on the screen. A filled image shows only the fraction fillAmount of its sprite,
// which is how bars and round timers are drawn.

#include <string>

#include "platform/core/Mathf.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {

class Image : public Component {
public:
    enum class Type { Simple, Filled };

    std::string sprite;
    Color color;
    Type type = Type::Simple;

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = Mathf::clamp01(amount); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace outpost::platform
