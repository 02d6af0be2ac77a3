#pragma once
// The world's lighting environment: the ambient light and the sky, by material name.

#include <string>

#include "engine/ui/Color.hpp"

namespace outpost::engine {

struct RenderSettings {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};  // RGBA, 0..1
    float ambientIntensity = 1.0f;                     // multiplies ambientLight
    std::string skybox;
};

}  // namespace outpost::engine
