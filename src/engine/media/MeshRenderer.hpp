#pragma once
// Draws its object's mesh.

#include "engine/media/Renderer.hpp"

namespace outpost::engine {

class MeshRenderer : public Renderer {};

}  // namespace outpost::engine
