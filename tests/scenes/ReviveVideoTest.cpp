// The revive panel's video: shown only when the network has one ready, granted at once in a
// development build.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "PlaySceneFixture.hpp"
#include "platform/scene/World.hpp"
#include "platform/services/SimulatedRewardedAdNetwork.hpp"
#include "shell/GameServices.hpp"
#include "shell/SharedState.hpp"

namespace outpost::testing {
namespace {

class ReviveVideo : public PlaySceneTest {
protected:
    void TearDown() override {
        // The network hands its answers over from its own thread; it goes before the world.
        if (world) shell::GameServices::of(*world).rewardedVideos.reset();
    }

    // Needs start() first, since it uses the world. The reference is taken before the move and
    // stays good after it: moving a unique_ptr hands over ownership but leaves the object where it
    // is.
    platform::SimulatedRewardedAdNetwork& installNetwork() {
        platform::SimulatedAdSettings settings;
        settings.loadDelaySeconds = 0.0f;
        auto network = std::make_unique<platform::SimulatedRewardedAdNetwork>(*world, settings);
        auto& installed = *network;
        shell::GameServices::of(*world).rewardedVideos = std::move(network);
        return installed;
    }

    // The one frame lets the game notice the low hit points and open the panel.
    void openRevive() {
        player().hitPoints = 6.0f;
        frames(1);
        ASSERT_TRUE(shown("rewardedpanel"));
    }
};

TEST_F(ReviveVideo, WithoutAReadyVideoThePanelKeepsCountingDown) {
    start(2);
    // Installed but neither initialised nor loaded, so the network has no video to show. The flag
    // set below would be cleared if the tap went through.
    installNetwork();
    openRevive();
    shell::SharedState::of(*world).isAdforCash = true;
    ASSERT_TRUE(tap("watchVideo"));
    EXPECT_TRUE(shell::SharedState::of(*world).isAdforCash);
    EXPECT_TRUE(shown("rewardedpanel"));
}

TEST_F(ReviveVideo, AReadyVideoIsShownForTheRevive) {
    start(2);
    platform::SimulatedRewardedAdNetwork& network = installNetwork();
    network.initialize("app");
    network.load({}, "unit");
    // The load is answered from another thread, so real time must pass as well as frames. The loop
    // gives up after 200 rounds of 5 ms, about a second, and the assertion after it reports the
    // failure.
    for (int i = 0; i < 200 && !network.isLoaded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frames(1);
    }
    ASSERT_TRUE(network.isLoaded());
    openRevive();
    shell::SharedState::of(*world).isAdforCash = true;
    shell::SharedState::of(*world).IstryGun = true;
    ASSERT_TRUE(tap("watchVideo"));
    // Showing the video uses it up, so the network no longer has one loaded.
    EXPECT_FALSE(network.isLoaded());
    EXPECT_FALSE(shell::SharedState::of(*world).isAdforCash);
    EXPECT_FALSE(shell::SharedState::of(*world).IstryGun);
}

TEST_F(ReviveVideo, ADevelopmentBuildRevivesAtOnce) {
    // Must come before start(), which copies it into the options of the new world.
    developerMode = true;
    start(2);
    openRevive();
    ASSERT_TRUE(tap("watchVideo"));
    EXPECT_FALSE(shown("rewardedpanel"));
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_EQ(player().hitPoints, 300.0f);
}

}  // namespace
}  // namespace outpost::testing
