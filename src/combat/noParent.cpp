/*
 * Clears the transform's parent once, when the component starts.
 */
#include "combat/noParent.hpp"

#include "platform/scene/Transform.hpp"

namespace outpost::combat {

void noParent::start() { transform().setParent(nullptr); }

}  // namespace outpost::combat
