/*
 * Checks that the animator acts as a recorder: played states, triggers and parameters are kept and
 * can be read back by name, whether or not the component is enabled.
 */
#include "engine/media/Animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

TEST(AnimatorTest, KeepsCurrentStateHistoryAndParameters) {
    testing::TestWorld world;
    auto& animator = world.createObject("door").addComponent<Animator>();
    EXPECT_EQ(animator.currentState(), "");
    animator.play("open");
    animator.play("idle");
    animator.setTrigger("shake");
    animator.setBool("locked", true);
    animator.setFloat("speed", 2.5f);

    EXPECT_EQ(animator.currentState(), "idle");
    // The history keeps the order of play, and the latest entry is the current state.
    EXPECT_EQ(animator.playedStates(), (std::vector<std::string>{"open", "idle"}));
    EXPECT_EQ(animator.triggers(), (std::vector<std::string>{"shake"}));
    EXPECT_TRUE(animator.getBool("locked"));
    // A parameter that was never set reads as false or 0 and is not an error.
    EXPECT_FALSE(animator.getBool("unset"));
    EXPECT_EQ(animator.getFloat("speed"), 2.5f);
    EXPECT_EQ(animator.getFloat("unset"), 0.0f);
}

TEST(AnimatorTest, SwitchingOffKeepsItsState) {
    testing::TestWorld world;
    auto& animator = world.createObject("door").addComponent<Animator>();
    animator.play("open");
    animator.setEnabled(false);
    EXPECT_FALSE(animator.enabled());
    EXPECT_EQ(animator.currentState(), "open");
}

}  // namespace
}  // namespace outpost::engine
