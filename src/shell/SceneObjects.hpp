#pragma once
// Small helpers for the scene references the game holds: a wired object may be missing, and
// then showing, hiding or reading it does nothing.

#include <string>
#include <string_view>

#include "platform/core/Ref.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::shell {

inline void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

[[nodiscard]] inline bool isShown(const platform::Ref<platform::GameObject>& object) {
    return object && object->activeInHierarchy();
}

inline void setText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

template <class T>
void enableComponent(const platform::Ref<platform::GameObject>& object) {
    if (!object) return;
    if (T* component = object->getComponent<T>()) component->setEnabled(true);
}

// The first object of that name, shown or hidden, or null.
[[nodiscard]] platform::GameObject* findAnyObject(const platform::World& world, std::string_view name);

}  // namespace outpost::shell
