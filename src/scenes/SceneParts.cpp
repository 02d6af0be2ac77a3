/*
 * Creates the named child objects that scene builders are assembled from. Labels and filled images
 * both go through node, which creates the object and sets its visibility, then add and set up
 * their component and return a reference to that component, not to the object.
 */
#include "scenes/SceneParts.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace outpost::scenes {

using platform::GameObject;
using platform::World;

std::string element(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

GameObject& node(World& world, const std::string& name, GameObject& parent, bool shown) {
    GameObject& object = world.createObject(name, &parent);
    // The flag is applied before the caller adds components, so a hidden label's Text is added to
    // an inactive object.
    object.setActive(shown);
    return object;
}

platform::Ref<platform::Text> label(World& world, const std::string& name, GameObject& parent, std::string text,
                                    bool shown) {
    auto& component = node(world, name, parent, shown).addComponent<platform::Text>();
    component.text = std::move(text);
    return platform::makeRef(component);
}

platform::Ref<platform::Image> filledImage(World& world, const std::string& name, GameObject& parent) {
    auto& image = node(world, name, parent).addComponent<platform::Image>();
    image.type = platform::Image::Type::Filled;
    return platform::makeRef(image);
}

}  // namespace outpost::scenes
