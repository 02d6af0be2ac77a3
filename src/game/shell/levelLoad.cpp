/*
 * Turns the selected level's record into a ready play scene: it opens the mode's map, places the
 * player and sets the spawner's limits. The time it copies into totalTime is then counted down by
 * gamePlayManager, which also reads modes to choose the lighting. Without a record, only the
 * instance and the clock are set.
 */
#include "game/shell/levelLoad.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitEnemySpawner.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::shell {

void levelLoad::onEnable() {
    instance() = engine::makeRef(*this);
    // Pause and end screens leave the clock at 0, and a retry loads the scene from that state.
    time().timeScale = 1.0f;
    const selectLevel* record = selectLevel::instance().get();
    if (!record) {
        logError("levelLoad: no level record to set the play scene up from");
        return;
    }
    powerofenemies = record->powerOfEnemies;
    totalTime = static_cast<float>(record->TimeofLevel);
    // A number below the catalogue still gets the mode-1 map, as every number up to 20 does;
    // only past 60 is there no map.
    const int level = record->selectedLevel;
    if (level <= kLevelsPerMode) {
        openMap(*record, playerPosM1, 1, Mod1, SpawnpointsManager1);
    } else if (modeOfLevel(level) == 2) {
        // Level 27 is the seventh of mode 2, so index 6 picks both its environment and its start
        // point.
        const auto index = static_cast<std::size_t>(modeLocalLevel(level) - 1);
        setShown(modes[1], true);
        setShown(M2levels[index], true);
        placePlayer(playerPosM2[index]);
    } else if (modeOfLevel(level) == 3) {
        openMap(*record, playerPosM3, 3, Mod3, SpawnpointsManager3);
    }
}

// Picks one start at random; an empty list leaves the player in place. Without a spawner the map
// still opens.
void levelLoad::openMap(const selectLevel& record, const std::vector<StartPoint>& starts, int mode,
                        const Object& extras, const Object& spawnerObject) {
    if (!starts.empty())
        placePlayer(starts[static_cast<std::size_t>(random().range(0, static_cast<int>(starts.size())))]);
    setShown(modes[static_cast<std::size_t>(mode - 1)], true);
    setShown(extras, true);
    kit::KitEnemySpawner* spawner = spawnerObject ? spawnerObject->getComponent<kit::KitEnemySpawner>() : nullptr;
    if (!spawner) return;
    spawner->NpcsToSpawn = record.npctoSpawn;
    spawner->maxActiveNpcs = record.activeNpc;
    log(std::string("player value:") + (record.HuntPlayer ? "True" : "False"));
    spawner->huntPlayer = record.HuntPlayer;
}

void levelLoad::placePlayer(const StartPoint& start) {
    if (!playerMain) return;
    playerMain->transform().setPosition(start.position);
    playerMain->transform().setRotation(start.rotation);
}

}  // namespace outpost::game::shell
