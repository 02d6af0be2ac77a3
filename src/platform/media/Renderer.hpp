#pragma once
// Draws its object with a material; switch it off with setEnabled(false) to hide the object
// while it keeps running. The material is the renderer's own copy.

#include "platform/media/Material.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {

class Renderer : public Component {
public:
    Material material;
};

}  // namespace outpost::platform
