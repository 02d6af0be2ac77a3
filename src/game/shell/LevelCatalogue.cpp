/*
 * Converts between global level numbers and a mode with its local level, works out which level
 * follows a completed one, and looks up each level's configuration. modeOfLevel holds the range
 * check that the other level functions rely on, and 0 stands for no level or no mode throughout.
 */
#include "game/shell/LevelCatalogue.hpp"

#include <array>

namespace outpost::game::shell {

namespace {

// Names the bool column of the table. Rows are filled by position, so their values must stay in
// the order of LevelRow's fields.
constexpr bool kHunt = true;

// clang-format off
constexpr std::array<LevelRow, kLevelCount> kRows{{
    // npctoSpawn, activeNpc, HuntPlayer, powerOfEnemies, TimeofLevel, healthPickup, gunPickup, ammoPickup
    {2, 1, kHunt, 60, 300, 0, 2, 0},      // 1
    {3, 1, kHunt, 85, 300, 0, 2, 0},
    {4, 1, kHunt, 85, 300, 2, 2, 0},
    {5, 1, kHunt, 85, 300, 2, 2, 0},
    {5, 2, kHunt, 85, 300, 1, 2, 0},      // 5
    {8, 2, kHunt, 95, 600, 2, 2, 0},
    {10, 2, kHunt, 95, 600, 1, 2, 0},
    {11, 3, kHunt, 150, 600, 1, 2, 0},
    {12, 3, kHunt, 150, 600, 2, 2, 1},
    {11, 2, kHunt, 150, 600, 3, 3, 1},    // 10
    {13, 2, kHunt, 150, 900, 3, 3, 1},    // 11: between 10 and 12
    {15, 2, kHunt, 150, 900, 3, 4, 1},
    {16, 2, kHunt, 250, 900, 3, 4, 0},
    {17, 3, kHunt, 250, 900, 4, 3, 0},
    {18, 3, kHunt, 250, 900, 5, 4, 0},    // 15
    {16, 3, kHunt, 300, 1200, 6, 7, 0},
    {17, 3, kHunt, 300, 1200, 8, 9, 1},
    {20, 3, kHunt, 400, 1200, 9, 11, 0},
    {21, 3, kHunt, 400, 1200, 9, 12, 1},
    {24, 3, kHunt, 400, 1200, 12, 13, 2}, // 20
    {2, 2, kHunt, 60, 400, 2, 2, 0},      // 21
    {4, 1, kHunt, 60, 400, 1, 3, 0},
    {6, 1, kHunt, 60, 400, 1, 3, 0},
    {7, 3, kHunt, 85, 400, 1, 2, 0},
    {8, 3, kHunt, 85, 800, 2, 4, 0},      // 25
    {10, 3, kHunt, 95, 800, 4, 3, 0},
    {12, 4, kHunt, 95, 800, 4, 4, 0},
    {12, 4, kHunt, 150, 800, 4, 5, 0},
    {12, 4, kHunt, 150, 1200, 4, 5, 0},
    {11, 2, kHunt, 150, 1200, 6, 7, 0},   // 30
    {12, 3, kHunt, 150, 1200, 7, 7, 0},   // 31: between 30 and 32
    {13, 4, kHunt, 150, 1200, 8, 8, 0},
    {15, 4, kHunt, 250, 1600, 9, 9, 0},
    {13, 3, kHunt, 250, 1600, 7, 11, 0},
    {13, 3, kHunt, 250, 1600, 7, 12, 0},  // 35
    {13, 4, kHunt, 300, 1600, 8, 12, 0},
    {12, 4, kHunt, 300, 2000, 11, 12, 0},
    {11, 4, kHunt, 300, 2000, 7, 12, 0},
    {15, 4, kHunt, 400, 2000, 10, 12, 2},
    {12, 3, kHunt, 400, 2000, 7, 15, 1},  // 40
    {2, 2, kHunt, 60, 300, 1, 2, 0},      // 41
    {4, 2, kHunt, 60, 300, 2, 2, 0},
    {5, 2, kHunt, 85, 300, 2, 2, 0},
    {6, 3, kHunt, 85, 300, 2, 2, 0},
    {7, 3, kHunt, 85, 300, 1, 3, 0},      // 45
    {8, 3, kHunt, 95, 600, 4, 2, 0},
    {10, 4, kHunt, 95, 600, 3, 4, 0},
    {11, 4, kHunt, 150, 600, 3, 6, 1},
    {13, 4, kHunt, 150, 600, 4, 7, 0},
    {14, 3, !kHunt, 150, 600, 4, 7, 2},   // 50: the one level whose enemies keep to their patrol
    {16, 3, kHunt, 150, 900, 4, 9, 1},    // 51: between 50 and 52
    {18, 4, kHunt, 85, 900, 5, 12, 0},
    {19, 4, kHunt, 250, 900, 7, 9, 1},
    {20, 3, kHunt, 250, 900, 9, 9, 0},
    {21, 3, kHunt, 250, 900, 9, 9, 2},    // 55
    {22, 4, kHunt, 300, 1200, 9, 11, 1},
    {24, 4, kHunt, 300, 1200, 8, 12, 2},
    {26, 5, kHunt, 400, 1200, 9, 11, 1},
    {28, 4, kHunt, 400, 1200, 12, 9, 1},
    {28, 3, kHunt, 400, 1200, 12, 12, 2}, // 60
}};
// clang-format on

}  // namespace

// Subtracting 1 first keeps a mode's last level in its mode: 20 gives 19 / 20 + 1 = 1, while 21
// gives 20 / 20 + 1 = 2. The range check is needed because integer division truncates toward zero,
// which would put level 0 in mode 1.
int modeOfLevel(int level) { return level >= 1 && level <= kLevelCount ? (level - 1) / kLevelsPerMode + 1 : 0; }

// Does not check its argument, so callers pass a mode of 1..3.
int firstLevelOfMode(int mode) { return (mode - 1) * kLevelsPerMode + 1; }

int modeLocalLevel(int level) {
    const int mode = modeOfLevel(level);
    // Level 45 is in mode 3, whose first level is 41, so it gives 45 - 41 + 1 = 5.
    return mode == 0 ? 0 : level - firstLevelOfMode(mode) + 1;
}

int nextModeInChain(int mode) {
    // Indexed by the mode itself; entry 0 is only padding.
    constexpr int kChain[] = {0, 3, 1, 2};
    return mode >= 1 && mode <= kModeCount ? kChain[mode] : 0;
}

int chainedLevelAfter(int level) {
    const int local = modeLocalLevel(level);
    // Levels 10, 30 and 50 stop here. The caller gets the same 0 as for a level out of range.
    if (local == kLevelsPerMode / 2) return 0;
    // Level 20 leads to 41, 60 to 21 and 40 back to 1, so this advance has no final level.
    if (local == kLevelsPerMode) return firstLevelOfMode(nextModeInChain(modeOfLevel(level)));
    return local == 0 ? 0 : level + 1;
}

std::optional<LevelRow> levelRow(int level) {
    // Must come before the lookup: it keeps the index within 0..59.
    if (modeOfLevel(level) == 0) return std::nullopt;
    return kRows[static_cast<std::size_t>(level - 1)];
}

}  // namespace outpost::game::shell
