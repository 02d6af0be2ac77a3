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

// The configuration of a global level 1..60. Levels 11, 31 and 51 are only ever started from
// the menu, never by the level advance, so their values sit between their neighbours'.
std::optional<LevelRow> levelRow(int level);

}  // namespace outpost::game::shell
