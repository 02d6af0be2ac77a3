/*
 * Folds a world into one running hash: the object trees, the shared state, the level record and
 * then the stored settings. stateHash owns the hash and the helpers add to it by reference, so the
 * order of the calls is part of the result. Moving, adding or dropping a field changes the hashes,
 * and they compare only with those made by the same sequence.
 */
#include "support/StateHash.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/SharedState.hpp"
#include "shell/selectLevel.hpp"
#include "support/Fnv1a.hpp"

namespace outpost::testing {
namespace {

void addTree(Fnv1a& hash, const platform::GameObject& object) {
    const platform::Transform& transform = object.transform();
    hash.text(object.name);
    hash.flag(object.activeSelf());
    hash.bits(transform.localPosition());
    hash.bits(transform.localRotation());
    hash.bits(transform.position());
    hash.bits(transform.rotation());
    // The child count marks where a subtree ends, so an object's child and its next sibling cannot
    // be confused.
    hash.number(transform.childCount());
    for (const platform::Transform* child : transform.children())
        addTree(hash, child->gameObject());
}

void addShared(Fnv1a& hash, const shell::SharedState* shared) {
    // The flag goes in even when there is nothing to read, so absence differs from a state whose
    // fields are all zero.
    hash.flag(shared != nullptr);
    if (!shared) return;
    hash.number(shared->modeNo);
    hash.number(shared->currentlevel);
    hash.number(shared->currentlevel1);
    hash.number(shared->currentlevel2);
    hash.flag(shared->isAdforCash);
    hash.flag(shared->IstryGun);
    hash.number(shared->menuRequests);
}

void addRecord(Fnv1a& hash, const shell::selectLevel* record) {
    hash.flag(record != nullptr);
    if (!record) return;
    hash.number(record->npctoSpawn);
    hash.number(record->activeNpc);
    hash.number(record->selectedLevel);
    hash.flag(record->HuntPlayer);
    hash.number(record->powerOfEnemies);
    hash.number(record->healthPickup);
    hash.number(record->gunPickup);
    hash.number(record->ammoPickup);
    hash.number(record->TimeofLevel);
}

}  // namespace

std::uint64_t stateHash(platform::World& world) {
    Fnv1a hash;
    const auto roots = world.rootObjects();
    hash.number(static_cast<int>(roots.size()));
    for (const platform::GameObject* root : roots)
        addTree(hash, *root);
    addShared(hash, world.findObjectOfType<shell::SharedState>());
    addRecord(hash, world.findObjectOfType<shell::selectLevel>());
    for (const platform::StoredSetting& setting : world.store().entries()) {
        hash.text(setting.key);
        // The type tells apart settings whose values read the same as text.
        hash.number(static_cast<int>(setting.type));
        hash.text(setting.value);
    }
    return hash.value();
}

}  // namespace outpost::testing
