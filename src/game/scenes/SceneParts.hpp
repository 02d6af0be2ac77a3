#pragma once
// The small parts every scene builder lays out: named objects under a parent, labels, filled
// images and buttons that call a component while it exists. An element of an array field is
// named after the field and its index ("cashTexts[0]"), so a client reaches it by name.

#include <string>

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace outpost::engine {
class Image;
class Text;
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

// "field[index]".
[[nodiscard]] std::string element(const std::string& field, std::size_t index);

engine::GameObject& node(engine::World& world, const std::string& name, engine::GameObject& parent, bool shown = true);
engine::Ref<engine::Text> label(engine::World& world, const std::string& name, engine::GameObject& parent,
                                std::string text, bool shown = true);
engine::Ref<engine::Image> filledImage(engine::World& world, const std::string& name, engine::GameObject& parent);

// A tap on the button runs method on target while target exists.
template <class T>
engine::GameObject& button(engine::World& world, const std::string& name, engine::GameObject& parent, T& target,
                           void (T::*method)(), bool shown = true) {
    engine::GameObject& object = node(world, name, parent, shown);
    object.addComponent<engine::Button>().onClick.addListener([ref = engine::makeRef(target), method] {
        if (T* t = ref.get()) (t->*method)();
    });
    return object;
}

}  // namespace outpost::game::scenes
