/*
 * Searches object names depth first, testing a parent before its children and taking the roots in
 * order. Names compare exactly, so "Door" does not match "door", and the active state plays no
 * part.
 */
#include "engine/scene/SceneObjects.hpp"

#include "engine/scene/World.hpp"

namespace outpost::engine {

namespace {

GameObject* findIn(GameObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (Transform* child : object.transform().children()) {
        if (GameObject* found = findIn(child->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* findAnyObject(const World& world, std::string_view name) {
    for (GameObject* root : world.rootObjects()) {
        if (GameObject* found = findIn(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace outpost::engine
