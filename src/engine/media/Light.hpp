#pragma once
// A light source; switch it off with setEnabled(false). A directional light shines along its
// object's forward everywhere; a spot light shines from its object's position in a cone about
// its forward, fading out by range.

#include "engine/scene/Component.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {

class Light : public Component {
public:
    enum class Type { Directional, Spot };
    Type type = Type::Directional;
    Color color;             // RGBA, 0..1
    float intensity = 1.0f;  // multiplies the colour
    // Of a spot light: world units, and the cone's full angle in degrees.
    float range = 10.0f;
    float spotAngle = 30.0f;
};

}  // namespace outpost::engine
