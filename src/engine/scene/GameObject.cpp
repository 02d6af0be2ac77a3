/*
 * Attaches components and carries a change of the active flag down the object tree. An object is
 * active only when its own flag and its parent's cached state are both true, so a parent is
 * refreshed before its children.
 */
#include "engine/scene/GameObject.hpp"

#include "engine/scene/World.hpp"

namespace outpost::engine {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    // Stored before the hooks run, so that they and the children's refresh below read the new
    // state.
    activeInHierarchy_ = now;
    // Components added by these hooks are handled by their own registration.
    const std::size_t count = components_.size();
    // Indexing survives a hook that adds a component and makes the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components_[i];
        if (now) {
            world_.activate(c);
        } else {
            world_.deactivate(c);
        }
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i) {
        transform_.children()[i]->gameObject().refreshActiveInHierarchy();
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The back pointers must be in place before registration hands the component to the world.
    component->owner_ = this;
    component->transform_ = &transform_;
    component->time_ = &world_.time();
    Component& added = *component;
    components_.push_back(std::move(component));
    world_.registerComponent(added);
}

}  // namespace outpost::engine
