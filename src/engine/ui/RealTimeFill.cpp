/*
 * Restarts the image's fill on enable, then advances it each update by unscaled frame time.
 */
#include "engine/ui/RealTimeFill.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"

namespace outpost::engine {

void RealTimeFill::onEnable() {
    if (auto* image = getComponent<engine::Image>()) image->setFillAmount(0.0f);
}

void RealTimeFill::update() {
    if (holdWhile && holdWhile()) return;
    if (auto* image = getComponent<engine::Image>()) {
        // At 5 seconds, a 0.1 s frame adds 0.02; setFillAmount stops the sum at 1.
        image->setFillAmount(image->fillAmount() + time().unscaledDeltaTime / seconds);
    }
}

}  // namespace outpost::engine
