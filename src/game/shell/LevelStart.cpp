/*
 * Prepares the stored settings and the shared state for a level, then requests the play scene
 * last, once the record has taken its row.
 */
#include "game/shell/LevelStart.hpp"

#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::shell {

bool startLevel(engine::World& world, int level) {
    const int mode = modeOfLevel(level);
    // Past this check mode is 1..3, so currentLevelOfMode below cannot return null.
    if (mode == 0) return false;
    engine::SettingsStore& store = world.store();
    store.setInt(kCutsceneKey, 1);
    // Fills in only absent keys, so existing progress and cash are kept.
    applyFirstRunDefaults(store);

    SharedState& state = SharedState::of(world);
    state.modeNo = mode;
    *state.currentLevelOfMode(mode) = modeLocalLevel(level);
    state.record().takeRow(level);
    world.scenes().loadScene(kPlaySceneName);
    return true;
}

}  // namespace outpost::game::shell
