/*
 * Writes the chosen level into the store and the shared state, then requests the play scene.
 */
#include "shell/LevelStart.hpp"

#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/GameScenes.hpp"
#include "shell/LevelCatalogue.hpp"
#include "shell/SharedState.hpp"
#include "shell/StoredKeys.hpp"
#include "shell/selectLevel.hpp"

namespace outpost::shell {

bool startLevel(platform::World& world, int level) {
    const int mode = modeOfLevel(level);
    // Comes before the first write, and leaves a mode of 1 to 3 for the pointer dereferenced
    // below.
    if (mode == 0) return false;
    platform::SettingsStore& store = world.store();
    store.setInt(kCutsceneKey, 1);
    applyFirstRunDefaults(store);

    SharedState& state = SharedState::of(world);
    // The mode keeps its local number but the record takes the global one: level 45 sets mode 3,
    // local level 5 and row 45.
    state.modeNo = mode;
    *state.currentLevelOfMode(mode) = modeLocalLevel(level);
    state.record().takeRow(level);
    world.scenes().loadScene(kPlaySceneName);
    return true;
}

}  // namespace outpost::shell
