#pragma once
// Draws its object's mesh bent by a skeleton and by blend shapes; the mesh and its blend
// shapes are known by name.

#include <string>
#include <vector>

#include "engine/media/Renderer.hpp"

namespace outpost::engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::string meshName;
    std::vector<std::string> blendShapes;
};

}  // namespace outpost::engine
