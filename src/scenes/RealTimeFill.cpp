/*
 * Adds each frame's unscaled time to the image's fill, restarting from zero on every enable.
 */
#include "scenes/RealTimeFill.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Image.hpp"

namespace outpost::scenes {

void RealTimeFill::onEnable() {
    if (auto* image = getComponent<platform::Image>()) image->setFillAmount(0.0f);
}

void RealTimeFill::update() {
    if (auto* image = getComponent<platform::Image>()) {
        // With 5 seconds, a 0.1 s frame adds 0.02; seconds must not be zero.
        image->setFillAmount(image->fillAmount() + time().unscaledDeltaTime / seconds);
    }
}

}  // namespace outpost::scenes
