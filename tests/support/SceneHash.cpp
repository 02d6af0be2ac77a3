/*
 * Feeds a world into one running hash: each root's tree depth first, parent before children, then
 * the settings as the store lists them. The hash depends on order, so moving or adding a field
 * here changes the result for the same world.
 */
#include "support/SceneHash.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"

namespace outpost::testing {
namespace {

void addTree(Fnv1a& hash, const engine::GameObject& object) {
    const engine::Transform& transform = object.transform();
    hash.text(object.name);
    hash.flag(object.activeSelf());
    hash.bits(transform.localPosition());
    hash.bits(transform.localRotation());
    hash.bits(transform.position());
    hash.bits(transform.rotation());
    // The count records the nesting: A over B over C gives 1, 1, 0, while A with children B and C
    // gives 2, 0, 0.
    hash.number(transform.childCount());
    for (const engine::Transform* child : transform.children())
        addTree(hash, child->gameObject());
}

}  // namespace

void addObjects(Fnv1a& hash, engine::World& world) {
    const auto roots = world.rootObjects();
    hash.number(static_cast<int>(roots.size()));
    for (const engine::GameObject* root : roots)
        addTree(hash, *root);
}

void addSettings(Fnv1a& hash, engine::World& world) {
    for (const engine::StoredSetting& setting : world.store().entries()) {
        hash.text(setting.key);
        hash.number(static_cast<int>(setting.type));
        hash.text(setting.value);
    }
}

std::uint64_t sceneHash(engine::World& world) {
    Fnv1a hash;
    addObjects(hash, world);
    addSettings(hash, world);
    return hash.value();
}

}  // namespace outpost::testing
