/*
 * Searches the world's object trees for an exact name, root by root, and stops at the first match.
 */
#include "shell/SceneObjects.hpp"

#include "platform/scene/World.hpp"

namespace outpost::shell {

namespace {

// Depth first, with an object tested before its children: a match deep under the first child wins
// over the second child itself.
platform::GameObject* findIn(platform::GameObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (platform::Transform* child : object.transform().children()) {
        if (platform::GameObject* found = findIn(child->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace

platform::GameObject* findAnyObject(const platform::World& world, std::string_view name) {
    for (platform::GameObject* root : world.rootObjects()) {
        if (platform::GameObject* found = findIn(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace outpost::shell
