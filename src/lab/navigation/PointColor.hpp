#pragma once
// Marks its position, for inspecting the scene, with a sphere of radius in color; whoever
// draws the scene for inspection draws it opaque.

#include "engine/scene/Component.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::lab::navigation {

class PointColor : public engine::Component {
public:
    engine::Color color;  // RGBA, 0..1
    float radius = 1.0f;  // m

    // The sphere's colour: color at full opacity.
    [[nodiscard]] engine::Color drawnColor() const { return {color.r, color.g, color.b, 1.0f}; }
};

}  // namespace outpost::lab::navigation
