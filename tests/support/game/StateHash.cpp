/*
 * Hashes the objects, the shared state, the level record and the settings, in that order. It does
 * not build on sceneHash, because the two game parts go between the objects and the settings.
 */
#include "support/game/StateHash.hpp"

#include "engine/scene/World.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/selectLevel.hpp"
#include "support/SceneHash.hpp"

namespace outpost::testing {
namespace {

void addShared(Fnv1a& hash, const game::shell::SharedState* shared) {
    // Presence goes in first, so a missing state, a single 0, differs from one whose fields are
    // all zero, a 1 followed by seven zeros. addRecord does the same for the level record.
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

void addRecord(Fnv1a& hash, const game::shell::selectLevel* record) {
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

std::uint64_t stateHash(engine::World& world) {
    Fnv1a hash;
    addObjects(hash, world);
    addShared(hash, world.findObjectOfType<game::shell::SharedState>());
    addRecord(hash, world.findObjectOfType<game::shell::selectLevel>());
    addSettings(hash, world);
    return hash.value();
}

}  // namespace outpost::testing
