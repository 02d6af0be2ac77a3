#pragma once
// The level record: the configuration of the level about to be played. The menu's level
// buttons fill it, the level advance rewrites it, and the play scene's set-up and mission
// read it. It lives on the shared state's persistent object, so it outlives the menu scene.
// Some setters also act on the menu's screens while a menu is up: the picked level's button
// lights up, the weapon store opens, the mode's next button appears.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::game::shell {

class selectLevel : public engine::Component {
public:
    static inline const engine::WorldStatic<engine::Ref<selectLevel>> instance;

    int npctoSpawn = 2;     // enemies in the mission
    int activeNpc = 1;      // enemies alive at once
    int selectedLevel = 1;  // global level, 1..60
    bool HuntPlayer = true;
    int powerOfEnemies = 60;  // each enemy's hit points
    int healthPickup = 0;     // enemies carrying a health pickup
    int gunPickup = 2;        // enemies carrying a gun pickup
    int ammoPickup = 0;       // ammunition pickups
    int TimeofLevel = 300;    // time limit, s

    void start() override;
    // Each menu start begins with the scene's record, the first level's row, and reports the
    // mode-1 unlocks.
    void beginMenuVisit();

    // Writes the catalogue's row of a level 1..60 into all nine fields; any other level
    // leaves the record as it is and answers false.
    bool takeRow(int level);

    void funSelectedLevel(int selectedLevelara);
    // Light the button of a global level n of mode 1, 2 or 3, after clearing the mode's others.
    void glow(int level) { glowIn(1, level); }
    void glow1(int level) { glowIn(2, level); }
    void glow2(int level) { glowIn(3, level); }
    void funNpctoSpawn(int npctoSpawnpara);
    void leveltostoreLoading();
    void huntplayerfunc(bool hunt) { HuntPlayer = hunt; }
    void funActiveNpc(int active) { activeNpc = active; }
    void enemiesPowerFunc(int power) { powerOfEnemies = power; }
    void healthPickupfunc(int count) { healthPickup = count; }
    void gunPickupfunc(int count) { gunPickup = count; }
    void ammoPickupfunc(int count) { ammoPickup = count; }
    void currentLevelfunc(int levelno);
    void currentLevel1func(int levelno);
    void currentLevel2func(int levelno);
    void timerLevel(int timer);

private:
    void glowIn(int mode, int level);
};

}  // namespace outpost::game::shell
