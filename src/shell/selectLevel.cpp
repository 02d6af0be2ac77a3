/*
 * Fills the level record from the level catalogue and passes the chosen level numbers on to the
 * shared state. start() publishes the component as the world's instance and sets the time scale to
 * 1. The three level-number setters write to SharedState and leave selectedLevel alone.
 */
#include "shell/selectLevel.hpp"

#include <string>

#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/LevelCatalogue.hpp"
#include "shell/SharedState.hpp"
#include "shell/StoredKeys.hpp"

namespace outpost::shell {

void selectLevel::start() {
    instance() = platform::makeRef(*this);
    time().timeScale = 1.0f;
    log("Mode 1 pref of levels is: " + std::to_string(world().store().getInt(modeLevelsKey(1))));
}

bool selectLevel::takeRow(int level) {
    const auto row = levelRow(level);
    // Leaving before the first assignment keeps the old record whole when the catalogue has no
    // such row.
    if (!row) return false;
    npctoSpawn = row->npctoSpawn;
    activeNpc = row->activeNpc;
    selectedLevel = level;
    HuntPlayer = row->HuntPlayer;
    powerOfEnemies = row->powerOfEnemies;
    healthPickup = row->healthPickup;
    gunPickup = row->gunPickup;
    ammoPickup = row->ammoPickup;
    TimeofLevel = row->TimeofLevel;
    return true;
}

void selectLevel::currentLevelfunc(int levelno) { SharedState::of(world()).currentlevel = levelno; }

void selectLevel::currentLevel1func(int levelno) { SharedState::of(world()).currentlevel1 = levelno; }

void selectLevel::currentLevel2func(int levelno) { SharedState::of(world()).currentlevel2 = levelno; }

}  // namespace outpost::shell
