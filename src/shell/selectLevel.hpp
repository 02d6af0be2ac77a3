#pragma once
// The level record: the configuration of the level about to be played. The menu's level
// buttons fill it, the level advance rewrites it, and the play scene's set-up and mission
// read it. It lives on the shared state's persistent object, so it outlives the menu scene.
// What the setters also do to the menu's own screens (the button highlights, the weapon
// store, the next buttons and their log lines) comes with the menu scene.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/WorldStatic.hpp"

namespace outpost::shell {

class selectLevel : public platform::Component {
public:
    static inline const platform::WorldStatic<platform::Ref<selectLevel>> instance;

    int npctoSpawn = 2;
    int activeNpc = 1;
    int selectedLevel = 1;
    bool HuntPlayer = true;
    int powerOfEnemies = 60;
    int healthPickup = 0;
    int gunPickup = 2;
    int ammoPickup = 0;
    int TimeofLevel = 300;

    void start() override;

    // Writes the catalogue's row of a level 1..60 into all nine fields; any other level
    // leaves the record as it is and answers false.
    bool takeRow(int level);

    void funSelectedLevel(int selectedLevelara) { selectedLevel = selectedLevelara; }
    void funNpctoSpawn(int npctoSpawnpara) { npctoSpawn = npctoSpawnpara; }
    void huntplayerfunc(bool hunt) { HuntPlayer = hunt; }
    void funActiveNpc(int active) { activeNpc = active; }
    void enemiesPowerFunc(int power) { powerOfEnemies = power; }
    void healthPickupfunc(int count) { healthPickup = count; }
    void gunPickupfunc(int count) { gunPickup = count; }
    void ammoPickupfunc(int count) { ammoPickup = count; }
    void currentLevelfunc(int levelno);
    void currentLevel1func(int levelno);
    void currentLevel2func(int levelno);
    void timerLevel(int timer) { TimeofLevel = timer; }
};

}  // namespace outpost::shell
