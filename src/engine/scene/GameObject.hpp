/*
 * Holds an object's components and answers typed lookups over them, over its descendants and over
 * its ancestors. addComponent() builds the component, records which per-step hooks its class
 * overrides and passes it to attach(), which stores it and registers it with the world. Lookups
 * match by dynamic_cast, so asking for a base class finds derived components, and they skip
 * components marked destroyed. The pointers they return stay owned by the object.
 */
#pragma once
// A scene object: name, tag, layer, active flag, its transform and its components. Objects
// are owned by their World and created through it.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace outpost::engine {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Need not be unique: Transform::find() and findAnyObject() take the first match.
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // index, 0..Physics::kLayerCount-1

    [[nodiscard]] World& world() const { return world_; }
    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    // Pairs the pointer with the shared token_, which can outlive the object. The const_cast lets
    // a const object give out a mutable handle.
    [[nodiscard]] Ref<GameObject> ref() const { return {const_cast<GameObject*>(this), token_}; }
    [[nodiscard]] bool isDestroyed() const { return destroyed_; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating disables this object and its descendants (their components get onDisable);
    // activating enables them again.
    void setActive(bool active);

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* getComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> getComponents() const;
    // Searches this object and then its descendants, depth first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Searches this object and then its ancestors.
    template <class T>
    [[nodiscard]] T* getComponentInParent() const;

    // The raw list, which can still hold components marked destroyed.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    void refreshActiveInHierarchy();
    void attach(std::unique_ptr<Component> component);

    World& world_;
    Transform transform_{*this};
    // Declared after transform_ and so destroyed before it: component destructors can still reach
    // the transform.
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    bool activeSelf_ = true;
    // Cached combination of activeSelf_ and the parent's state, kept up to date by
    // refreshActiveInHierarchy().
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // hooksOf() needs the concrete class, which is known here as T but not in attach(), and the
    // result must be set before attach() registers the component.
    added.hooks_ = Component::hooksOf<T>();
    attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        // The first match in the order of adding wins; whether it is enabled plays no part.
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object has only inactive descendants, so the whole subtree can be skipped.
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) {
        return found;
    }
    found = getComponents<T>();
    for (Transform* child : transform_.children()) {
        // Appending child by child keeps the depth-first order: this object's own matches, then
        // each child's subtree in turn.
        auto more = child->gameObject().getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    // The climb starts at this object, and inactive ancestors count too.
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// Defined here, where GameObject is complete.
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace outpost::engine
