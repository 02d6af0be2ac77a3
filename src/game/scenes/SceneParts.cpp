#include "game/scenes/SceneParts.hpp"

#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace outpost::game::scenes {

using engine::GameObject;
using engine::World;

std::string element(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

GameObject& node(World& world, const std::string& name, GameObject& parent, bool shown) {
    GameObject& object = world.createObject(name, &parent);
    object.setActive(shown);
    return object;
}

engine::Ref<engine::Text> label(World& world, const std::string& name, GameObject& parent, std::string text,
                                bool shown) {
    auto& component = node(world, name, parent, shown).addComponent<engine::Text>();
    component.text = std::move(text);
    return engine::makeRef(component);
}

engine::Ref<engine::Image> filledImage(World& world, const std::string& name, GameObject& parent) {
    auto& image = node(world, name, parent).addComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    return engine::makeRef(image);
}

}  // namespace outpost::game::scenes
