#pragma once
// The sixty levels: how levels are numbered across the three modes, and each level's
// configuration as the level record takes it.

#include <optional>

namespace outpost::game::shell {

inline constexpr int kLevelsPerMode = 20;
inline constexpr int kModeCount = 3;
inline constexpr int kLevelCount = kLevelsPerMode * kModeCount;

struct LevelRow {
    int npctoSpawn;  // enemies in the mission
    int activeNpc;   // enemies alive at once
    bool HuntPlayer;
    int powerOfEnemies;  // each enemy's hit points
    int TimeofLevel;     // time limit, s
    int healthPickup;    // enemies carrying a health pickup
    int gunPickup;       // enemies carrying a gun pickup
    int ammoPickup;      // ammunition pickups
};

// The mode (1..3) of a global level number 1..60; 0 outside.
int modeOfLevel(int level);
// Global number of the mode's level 1: 1, 21 or 41.
int firstLevelOfMode(int mode);
// The mode-local number 1..20 of a global level number 1..60; 0 outside.
int modeLocalLevel(int level);

// The modes form a chain, 1, 3, 2 and back to 1: the mode played after a mode's last level,
// which is also the mode the mode screen highlights after its tenth; 0 outside 1..3.
int nextModeInChain(int mode);
// Where the level advance leads from a global level 1..60 completed: the following level, the
// next mode's first after a mode's last, or 0 after a mode's tenth, which returns to the mode
// screen.
int chainedLevelAfter(int level);

// The configuration of a global level 1..60. Levels 11, 31 and 51 are only ever started from
// the menu, never by the level advance, so their values sit between their neighbours'.
std::optional<LevelRow> levelRow(int level);

}  // namespace outpost::game::shell
