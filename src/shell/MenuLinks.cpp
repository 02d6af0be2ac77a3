/*
 * Opens the menu's outside pages, reading each address at the time of the call.
 */
#include "shell/MenuLinks.hpp"

#include "platform/scene/World.hpp"

namespace outpost::shell {

void MenuLinks::rateUs() { world().links().open(storeLink); }

void MenuLinks::moreGames() { world().links().open(developerLink); }

void MenuLinks::policyLink() { world().links().open(policyPage); }

}  // namespace outpost::shell
