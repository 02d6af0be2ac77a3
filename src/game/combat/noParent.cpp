/*
 * Clears the parent on start, so later moves of the former parent no longer carry the object.
 */
#include "game/combat/noParent.hpp"

#include "engine/scene/Transform.hpp"

namespace outpost::game::combat {

void noParent::start() { transform().setParent(nullptr); }

}  // namespace outpost::game::combat
