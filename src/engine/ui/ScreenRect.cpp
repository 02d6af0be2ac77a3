/*
 * Turns an anchored, centre-based layout into a pixel box measured from the top left.
 */
#include "engine/ui/ScreenRect.hpp"

#include <algorithm>

namespace outpost::engine {

float ScreenRect::scaleFor(float screenWidth, float screenHeight) {
    return std::min(screenWidth / kReferenceWidth, screenHeight / kReferenceHeight);
}

ScreenRect::Box ScreenRect::boxOn(float screenWidth, float screenHeight) const {
    const float scale = scaleFor(screenWidth, screenHeight);
    const float centreX = anchorX * screenWidth + x * scale;
    // The layout counts upwards, the box downwards: on 1920 by 1080, anchorY 0 and y 100 give 1080
    // - 150 = 930.
    const float centreY = screenHeight - (anchorY * screenHeight + y * scale);
    return {centreX - width * scale / 2.0f, centreY - height * scale / 2.0f, width * scale, height * scale};
}

}  // namespace outpost::engine
