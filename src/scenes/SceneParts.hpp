#pragma once
// The small parts every scene builder lays out: named objects under a parent, labels, filled
// images and buttons that call a component while it exists. An element of an array field is
// named after the field and its index ("cashTexts[0]"), so a client reaches it by name.

#include <string>

#include "platform/core/Ref.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"

namespace outpost::platform {
class Image;
class Text;
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

// "field[index]".
[[nodiscard]] std::string element(const std::string& field, std::size_t index);

platform::GameObject& node(platform::World& world, const std::string& name, platform::GameObject& parent,
                           bool shown = true);
platform::Ref<platform::Text> label(platform::World& world, const std::string& name, platform::GameObject& parent,
                                    std::string text, bool shown = true);
platform::Ref<platform::Image> filledImage(platform::World& world, const std::string& name,
                                           platform::GameObject& parent);

// A tap on the button runs method on target while target exists.
template <class T>
platform::GameObject& button(platform::World& world, const std::string& name, platform::GameObject& parent, T& target,
                             void (T::*method)(), bool shown = true) {
    platform::GameObject& object = node(world, name, parent, shown);
    object.addComponent<platform::Button>().onClick.addListener([ref = platform::makeRef(target), method] {
        if (T* t = ref.get()) (t->*method)();
    });
    return object;
}

}  // namespace outpost::scenes
