// The menu's three outgoing links go where their settings say.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/MenuLinks.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

// The first three clicks use the defaults and the next three, in reverse order, the new settings.
// This shows that each address is read at the click and not kept from the start, and the list's
// order ties each button to its own setting.
TEST(MenuLinks, EachButtonOpensItsConfiguredPage) {
    testing::TestWorld world;
    MenuLinks& links = world.createObject("menu").addComponent<MenuLinks>();
    links.rateUs();
    links.moreGames();
    links.policyLink();
    links.storeLink = "store";
    links.developerLink = "developer";
    links.policyPage = "policy";
    links.policyLink();
    links.moreGames();
    links.rateUs();
    EXPECT_EQ(world.links().opened(),
              (std::vector<std::string>{std::string(gamePlayManager::kDefaultStoreLink),
                                        std::string(MenuLinks::kDefaultDeveloperLink),
                                        std::string(loading::kDefaultPolicyLink), "policy", "developer", "store"}));
    // Opening a link also leaves a log line with its target.
    EXPECT_TRUE(world.logged("Opening link: developer"));
}

}  // namespace
}  // namespace outpost::game::shell
