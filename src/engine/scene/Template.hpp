#pragma once
// A template builds a fresh object tree, capturing whatever configuration a scene editor
// would have set; it stands where other engines keep prefabs.

#include <functional>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"

namespace outpost::engine {

class GameObject;
class World;

using Template = std::function<GameObject&(World&, Vec3 position, Quat rotation, GameObject* parent)>;

}  // namespace outpost::engine
