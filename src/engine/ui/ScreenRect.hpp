#pragma once
// Where a widget sits on a screen of any size, as a touch-screen layout keeps its controls at
// the corners of any phone: the point of the screen it hangs from (anchorX and anchorY, 0 to 1
// from the bottom-left corner), the offset from that point to the widget's centre (right and
// up) and the widget's size, all in pixels of a reference screen of 1280 by 720 that are
// scaled with the screen by the smaller of its two ratios to the reference.

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class ScreenRect : public Component {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    float anchorX = 0.5f;
    float anchorY = 0.5f;
    float x = 0.0f;
    float y = 0.0f;
    float width = 100.0f;
    float height = 40.0f;

    // Where it falls on a screen, in the screen's pixels from its top-left corner.
    struct Box {
        float left;
        float top;
        float width;
        float height;
    };

    // How many of a screen's pixels a reference pixel takes.
    [[nodiscard]] static float scaleFor(float screenWidth, float screenHeight);
    [[nodiscard]] Box boxOn(float screenWidth, float screenHeight) const;
};

}  // namespace outpost::engine
