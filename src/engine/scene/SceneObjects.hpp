#pragma once
// Small helpers for the scene references a component holds: a wired object may be missing,
// and then showing, hiding or reading it does nothing.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace outpost::engine {

class World;

inline void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

[[nodiscard]] inline bool isShown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

inline void setText(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

template <class T>
void enableComponent(const Ref<GameObject>& object) {
    if (!object) return;
    if (T* component = object->getComponent<T>()) component->setEnabled(true);
}

// The first object of that name, shown or hidden, or null.
[[nodiscard]] GameObject* findAnyObject(const World& world, std::string_view name);

}  // namespace outpost::engine
