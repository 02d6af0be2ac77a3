/*
 * Turns the level just played into the next one by rewriting the shared record, then reloads the
 * play scene. The record must be complete before the load, as the new scene reads it.
 */
#include "game/shell/nextLevelData.hpp"

#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::shell {

void nextLevelData::start() { instance() = engine::makeRef(*this); }

void nextLevelData::nextLevelDataFunc() {
    SharedState& state = SharedState::of(world());
    const int mode = state.modeNo;
    selectLevel* record = selectLevel::instance().get();
    if (mode < 1 || mode > kModeCount || !record) return;

    const int level = record->selectedLevel;
    // A level belonging to another mode becomes 0, which matches no branch, so the scene reloads
    // with the record unchanged.
    const int local = modeOfLevel(level) == mode ? modeLocalLevel(level) : 0;
    if (local == kLevelsPerMode / 2) {
        world().store().setInt(kModeAnimKey, nextModeInChain(mode));
        world().store().setInt(kNextLevelKey, 1);
        SharedState::loadMenu(world());
        return;
    }
    if (local == kLevelsPerMode) {
        const int next = nextModeInChain(mode);
        state.modeNo = next;
        *state.currentLevelOfMode(next) = 1;
        record->takeRow(firstLevelOfMode(next));
    } else if (local >= 1) {
        // Global level 27 is level 7 of mode 2: row 28 is taken and the mode's current level
        // becomes 8.
        record->takeRow(level + 1);
        *state.currentLevelOfMode(mode) = local + 1;
    }
    world().scenes().loadScene(kPlaySceneIndex);
}

}  // namespace outpost::game::shell
