#pragma once
// Draws its object's mesh.

#include "platform/media/Renderer.hpp"

namespace outpost::platform {

class MeshRenderer : public Renderer {};

}  // namespace outpost::platform
