/*
 * Stores the chosen level's settings, either as a whole row through takeRow or field by field
 * through the setters. Setters that touch the screen go through menuManager's instance and skip
 * that part when no menu exists, while the stored value is kept.
 */
#include "game/shell/selectLevel.hpp"

#include <string>

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/menuManager.hpp"

namespace outpost::game::shell {

void selectLevel::start() {
    instance() = engine::makeRef(*this);
    time().timeScale = 1.0f;
}

void selectLevel::beginMenuVisit() {
    takeRow(1);
    time().timeScale = 1.0f;
    log("Mode 1 pref of levels is: " + std::to_string(world().store().getInt(modeLevelsKey(1))));
}

bool selectLevel::takeRow(int level) {
    const auto row = levelRow(level);
    // Tested before any field is written, so a failed call never leaves a half-changed record.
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

void selectLevel::funSelectedLevel(int selectedLevelara) {
    // Sets the number only; the other fields keep their values until their own setters or takeRow
    // run.
    selectedLevel = selectedLevelara;
    const int mode = SharedState::of(world()).modeNo;
    if (mode >= 1 && mode <= 3) glowIn(mode, selectedLevelara);
}

void selectLevel::glowIn(int mode, int level) {
    menuManager* menu = menuManager::instance().get();
    if (!menu) return;
    if (mode == 1) menu->hideGlow();
    if (mode == 2) menu->hideGlow1();
    if (mode == 3) menu->hideGlow2();
    // Converts a global level to a button index: level 27 in mode 2 gives 27 - 20 - 1 = 6, the
    // seventh button. A level of another mode falls outside 0 to 19, and highlight ignores it.
    menu->highlight(mode, level - kLevelsPerMode * (mode - 1) - 1);
}

void selectLevel::funNpctoSpawn(int npctoSpawnpara) {
    npctoSpawn = npctoSpawnpara;
    leveltostoreLoading();
}

void selectLevel::leveltostoreLoading() {
    menuManager* menu = menuManager::instance().get();
    if (!menu) return;
    engine::setShown(menu->loading, false);
    menu->levelToStore();
}

void selectLevel::timerLevel(int timer) {
    TimeofLevel = timer;
    menuManager* menu = menuManager::instance().get();
    const int mode = SharedState::of(world()).modeNo;
    menuManager::Object* next = menu ? menu->nextButtonOf(mode) : nullptr;
    // With no menu or no chosen mode there is no button to show, but the time limit is already
    // stored.
    if (!next) return;
    engine::setShown(*next, true);
    if (mode != 1) return;
    log("ywsass");
    log(std::string("ywsass") + (engine::isShown(*next) ? "True" : "False"));
}

void selectLevel::currentLevelfunc(int levelno) { SharedState::of(world()).currentlevel = levelno; }

void selectLevel::currentLevel1func(int levelno) { SharedState::of(world()).currentlevel1 = levelno; }

void selectLevel::currentLevel2func(int levelno) { SharedState::of(world()).currentlevel2 = levelno; }

}  // namespace outpost::game::shell
