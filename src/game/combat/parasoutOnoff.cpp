/*
 * Swaps two objects in one call: the parachute goes as the enemy appears.
 */
#include "game/combat/parasoutOnoff.hpp"

#include "engine/scene/SceneObjects.hpp"

namespace outpost::game::combat {

void parasoutOnoff::paraOff() {
    engine::setShown(parasout, false);
    engine::setShown(enemy, true);
}

}  // namespace outpost::game::combat
