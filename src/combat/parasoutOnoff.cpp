/*
 * One call swaps the two objects, so parasout and enemy change together.
 */
#include "combat/parasoutOnoff.hpp"

#include "platform/scene/SceneObjects.hpp"

namespace outpost::combat {

void parasoutOnoff::paraOff() {
    platform::setShown(parasout, false);
    platform::setShown(enemy, true);
}

}  // namespace outpost::combat
