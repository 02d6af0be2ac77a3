/*
 * Each handler opens its link as configured at the moment of the call.
 */
#include "game/shell/MenuLinks.hpp"

#include "engine/scene/World.hpp"

namespace outpost::game::shell {

void MenuLinks::rateUs() { world().links().open(storeLink); }

void MenuLinks::moreGames() { world().links().open(developerLink); }

void MenuLinks::policyLink() { world().links().open(policyPage); }

}  // namespace outpost::game::shell
