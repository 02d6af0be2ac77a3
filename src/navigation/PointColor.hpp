#pragma once
// Marks its position, for inspecting the scene, with a sphere of radius in color; whoever
// draws the scene for inspection draws it opaque.

#include "platform/scene/Component.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::navigation {

class PointColor : public platform::Component {
public:
    platform::Color color;
    float radius = 1.0f;

    // The sphere's colour: color at full opacity.
    [[nodiscard]] platform::Color drawnColor() const { return {color.r, color.g, color.b, 1.0f}; }
};

}  // namespace outpost::navigation
