/*
 * Clicks buttons from code and checks both the returned result and which listeners ran. A click is
 * accepted only if the button is interactable and enabled and its object is active, parents
 * included. Listeners are added to onClick first, then the state is changed, then click() is
 * called.
 */
#include "engine/ui/Button.hpp"

#include <string>

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

struct ClickCase {
    bool interactable;
    bool active;
    bool enabled;
    bool clicks;
};

class ButtonClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClickTest, CallsListenersOnlyWhenInteractableActiveAndEnabled) {
    const ClickCase c = GetParam();
    testing::TestWorld world;
    GameObject& object = world.createObject("button");
    auto& button = object.addComponent<Button>();
    int calls = 0;
    button.onClick.addListener([&] { ++calls; });
    // Adding 1 and 10 tells the listeners apart: a total of 11 means each ran once, while 1 or 10
    // would show which one was missed.
    button.onClick.addListener([&] { calls += 10; });

    button.interactable = c.interactable;
    object.setActive(c.active);
    button.setEnabled(c.enabled);

    EXPECT_EQ(button.click(), c.clicks);
    EXPECT_EQ(calls, c.clicks ? 11 : 0);
}

// The first case has everything on and the others turn off one condition each, so each is shown to
// block a click by itself.
INSTANTIATE_TEST_SUITE_P(States, ButtonClickTest,
                         ::testing::Values(ClickCase{true, true, true, true}, ClickCase{false, true, true, false},
                                           ClickCase{true, false, true, false}, ClickCase{true, true, false, false}),
                         [](const auto& info) {
                             const ClickCase& c = info.param;
                             std::string name;
                             if (!c.interactable) name += "NotInteractable";
                             if (!c.active) name += "Inactive";
                             if (!c.enabled) name += "Disabled";
                             // Test names may not be empty, so the case with nothing turned off
                             // gets a name of its own.
                             return name.empty() ? std::string("InteractableActiveEnabled") : name;
                         });

TEST(ButtonTest, HiddenParentBlocksClick) {
    testing::TestWorld world;
    GameObject& panel = world.createObject("panel");
    auto& button = world.createObject("button", &panel).addComponent<Button>();
    int calls = 0;
    button.onClick.addListener([&] { ++calls; });
    // Only the parent is hidden; the button's own active flag is untouched, so showing the panel
    // is enough to make it clickable again. The final count of 1 shows the refused click was not
    // kept for later.
    panel.setActive(false);
    EXPECT_FALSE(button.click());
    panel.setActive(true);
    EXPECT_TRUE(button.click());
    EXPECT_EQ(calls, 1);
}

TEST(ButtonTest, RemoveAllListenersLeavesClickWithNothingToCall) {
    testing::TestWorld world;
    auto& button = world.createObject("button").addComponent<Button>();
    int calls = 0;
    button.onClick.addListener([&] { ++calls; });
    button.onClick.removeAllListeners();
    // The result says whether the button took the click, not whether anyone was listening.
    EXPECT_TRUE(button.click());
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace outpost::engine
