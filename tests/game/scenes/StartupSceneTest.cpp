// The start-up scene: its consent gate, its way to the menu and its counting label.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObjects.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/scenes/StartupScene.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/loading.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::scenes {
namespace {

using testing::TestWorld;

// Frames of an exact binary length, so that the clock lands on whole delays without rounding.
constexpr float kFrame = 1.0f / 64.0f;

// Five seconds, for example, are 320 frames.
void runSeconds(TestWorld& world, double seconds) { world.runFor(seconds, kFrame); }

class StartUp : public ::testing::Test {
protected:
    // The menu scene is registered as well because the start-up scene ends by loading it.
    StartUp() {
        scenes::registerStartupScene(world);
        scenes::registerMenuScene(world);
    }

    // Can be called again in the same world to play a later launch: the store keeps its values
    // while the scene is loaded anew. The one frame lets the scene's components start before a
    // test looks at them.
    void start() {
        world.scenes().loadSceneNow(shell::kStartupSceneIndex);
        world.runFrame(kFrame);
    }
    // Looked up at each call, so that it gives the component of the latest load. The start-up
    // scene must be loaded, as the result is dereferenced at once.
    [[nodiscard]] shell::loading& gate() { return *world.findObjectOfType<shell::loading>(); }
    [[nodiscard]] bool panelShown() { return isShown(gate().policy); }
    [[nodiscard]] int scene() { return world.scenes().activeScene().index; }
    bool tap(std::string_view name) { return world.find(name)->getComponent<engine::Button>()->click(); }

    // The menu is not there at just under delay seconds from now, and is one frame after.
    void expectMenuAfter(double delay) {
        // With a delay of 4 s the first check falls at 3.9 s and the second at 4.03125 s, two
        // frames past the delay.
        runSeconds(world, delay - 0.1);
        EXPECT_EQ(scene(), shell::kStartupSceneIndex);
        runSeconds(world, 0.1 + 2 * kFrame);
        EXPECT_EQ(scene(), shell::kMenuSceneIndex);
    }

    TestWorld world;
};

struct StoredConsent {
    const char* name;
    // An empty optional leaves the key unwritten, which is a different case from a stored 0.
    std::optional<int> policyIs;
    bool asks;
};

class StartUpByStoredConsent : public StartUp, public ::testing::WithParamInterface<StoredConsent> {};

TEST_P(StartUpByStoredConsent, AsksUntilAcceptedOrGoesToTheMenuAfterFourSeconds) {
    // Consent must be in the store before start(), which loads the scene that reads it.
    if (GetParam().policyIs) world.store().setInt("PolicyIs", *GetParam().policyIs);
    // Stopped on purpose, so that the accepted case shows the scene itself setting the scale back
    // to 1.
    world.time().timeScale = 0.0f;
    start();
    EXPECT_EQ(panelShown(), GetParam().asks);
    if (GetParam().asks) {
        runSeconds(world, 60.0);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(scene(), shell::kStartupSceneIndex);
    } else {
        EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
        expectMenuAfter(shell::loading::kMenuDelay);
    }
}

// Only a stored 1 counts as consent; 2 asks again, just as 0 and a missing key do.
INSTANTIATE_TEST_SUITE_P(Runs, StartUpByStoredConsent,
                         ::testing::Values(StoredConsent{"FirstRun", std::nullopt, true},
                                           StoredConsent{"Refused", 0, true}, StoredConsent{"OddValue", 2, true},
                                           StoredConsent{"Accepted", 1, false}),
                         testing::caseName);

TEST_F(StartUp, AcceptingStoresConsentHidesThePanelAndLoadsTheMenuThreeSecondsLater) {
    start();
    // Longer than the four-second delay of a start with consent, so this also shows that the menu
    // does not come without an answer and that the wait counts from the tap.
    runSeconds(world, 5.0);
    world.time().timeScale = 0.0f;
    ASSERT_TRUE(tap("accept"));
    EXPECT_EQ(world.store().getInt("PolicyIs"), 1);
    EXPECT_FALSE(panelShown());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    expectMenuAfter(shell::loading::kMenuDelayAfterConsent);

    // The next start finds the consent and goes on without the panel.
    start();
    // The 1 stored by the tap is still there, so this start takes the longer kMenuDelay instead of
    // the delay after consent.
    EXPECT_FALSE(panelShown());
    expectMenuAfter(shell::loading::kMenuDelay);
}

TEST_F(StartUp, ThePercentageStopsAtNinetyEightToAHundred) {
    start();
    runSeconds(world, 5.0);
    const std::string shown = world.find("txt")->getComponent<engine::Text>()->text;
    // Any of the three texts passes; a failure prints the one found.
    EXPECT_TRUE(shown == "98%" || shown == "99%" || shown == "100%") << shown;
}

TEST_F(StartUp, ThePolicyLinkOpensTheConfiguredPage) {
    start();
    ASSERT_TRUE(tap("policy_func"));
    // Changed after the scene has started, to show that policy_func reads the link when it is
    // called.
    gate().policyLink = "https://elsewhere.example/privacy";
    gate().policy_func();
    // Compares the whole list, so the order counts and an extra opening would fail.
    EXPECT_EQ(world.links().opened(), (std::vector<std::string>{std::string(shell::loading::kDefaultPolicyLink),
                                                                "https://elsewhere.example/privacy"}));
    EXPECT_TRUE(world.logged("Opening link: https://elsewhere.example/privacy"));
    EXPECT_EQ(scene(), shell::kStartupSceneIndex);
}

}  // namespace
}  // namespace outpost::game::scenes
