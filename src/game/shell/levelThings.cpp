#include "game/shell/levelThings.hpp"

#include <algorithm>

#include "engine/scene/SceneObjects.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::shell {

void levelThings::update() {
    if (!isWave) return;
    const gamePlayManager* mission = gamePlayManager::instance().get();
    if (!mission) return;
    // At or below rather than equal: two enemies dying in one frame may step over a point.
    // A point without a wave after it shows nothing.
    const std::size_t points = std::min(wavepointNumber.size(), waves.empty() ? 0 : waves.size() - 1);
    for (std::size_t i = 0; i < points; ++i) {
        if (mission->remainingEnemies <= wavepointNumber[i]) setShown(waves[i + 1], true);
    }
}

}  // namespace outpost::game::shell
