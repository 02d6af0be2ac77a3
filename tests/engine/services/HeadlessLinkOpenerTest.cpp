// The world's headless link opener: where the game tried to send the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.hpp"

namespace {

using outpost::engine::World;

TEST(HeadlessLinkOpener, RecordsAndLogsEveryLinkInOrderRepeatsIncluded) {
    World world;
    EXPECT_TRUE(world.links().opened().empty());
    // The first and third links are equal on purpose: a record that merged repeats would hold two
    // entries instead of three, and the log would count the policy link once.
    const std::vector<std::string> links{"https://a.example/policy", "market://details?id=x",
                                         "https://a.example/policy"};
    for (const std::string& link : links) {
        world.links().open(link);
    }
    EXPECT_EQ(world.links().opened(), links);
    EXPECT_EQ(world.log().count("Opening link: https://a.example/policy"), 2u);
    EXPECT_TRUE(world.log().contains("Opening link: market://details?id=x"));
}

TEST(HeadlessLinkOpener, EachWorldKeepsItsOwnRecord) {
    World first;
    World second;
    first.links().open("https://a.example");
    EXPECT_EQ(first.links().opened().size(), 1u);
    // The first world's record already has an entry, so a record shared between worlds would show
    // up here.
    EXPECT_TRUE(second.links().opened().empty());
}

}  // namespace
