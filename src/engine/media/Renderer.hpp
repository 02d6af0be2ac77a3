#pragma once
// Draws its object with a material; switch it off with setEnabled(false) to hide the object
// while it keeps running. The material is the renderer's own copy.

#include "engine/media/Material.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {

class Renderer : public Component {
public:
    Material material;
};

}  // namespace outpost::engine
