// The revive panel's video: shown only when the network has one ready, continuing the
// mission once watched, granted at once in a development build.

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"
#include "game/scenes/StartupScene.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

class ReviveVideo : public PlaySceneTest {
protected:
    void TearDown() override {
        // The network hands its answers over from its own thread; it goes before the world.
        if (world) game::shell::GameServices::of(*world).rewardedVideos.reset();
    }

    // By default the video is shorter than the revive offer's countdown, which goes on while
    // the video plays.
    engine::SimulatedRewardedAdNetwork& installNetwork(float videoSeconds = 2.0f) {
        engine::SimulatedAdSettings settings;
        settings.loadDelaySeconds = 0.0f;
        settings.videoSeconds = videoSeconds;
        auto network = std::make_unique<engine::SimulatedRewardedAdNetwork>(*world, settings);
        auto& installed = *network;
        game::shell::GameServices::of(*world).rewardedVideos = std::move(network);
        game::scenes::addAdsManager(*world);
        return installed;
    }

    void openRevive() {
        player().hitPoints = 6.0f;
        frames(1);
        ASSERT_TRUE(shown("rewardedpanel"));
    }
};

TEST_F(ReviveVideo, WithoutAReadyVideoThePanelKeepsCountingDown) {
    start(2);
    installNetwork();
    openRevive();
    game::shell::SharedState::of(*world).isAdforCash = true;
    ASSERT_TRUE(tap("watchVideo"));
    EXPECT_TRUE(game::shell::SharedState::of(*world).isAdforCash);
    EXPECT_TRUE(shown("rewardedpanel"));
}

TEST_F(ReviveVideo, AReadyVideoIsShownForTheRevive) {
    start(2);
    engine::SimulatedRewardedAdNetwork& network = installNetwork();
    frames(2);
    ASSERT_TRUE(network.isLoaded());
    openRevive();
    game::shell::SharedState::of(*world).isAdforCash = true;
    game::shell::SharedState::of(*world).IstryGun = true;
    ASSERT_TRUE(tap("watchVideo"));
    EXPECT_FALSE(network.isLoaded());
    EXPECT_FALSE(game::shell::SharedState::of(*world).isAdforCash);
    EXPECT_FALSE(game::shell::SharedState::of(*world).IstryGun);

    // Once the video has been watched, and a frame after its reward, the mission goes on.
    frames(2 * 64 + 2);
    EXPECT_FALSE(shown("rewardedpanel"));
    EXPECT_EQ(player().hitPoints, 300.0f);
}

// A video that ends after its offer has run out and the mission is lost continues nothing, and
// leaves no routing behind.
TEST_F(ReviveVideo, AVideoEndingAfterTheMissionIsLostRevivesNothing) {
    start(2);
    installNetwork(30.0f);
    frames(2);
    openRevive();
    ASSERT_TRUE(tap("watchVideo"));
    frames(31 * 64);
    EXPECT_TRUE(mission().IsLevelFailed);
    EXPECT_EQ(player().hitPoints, 0.0f);
    EXPECT_FALSE(game::shell::SharedState::of(*world).isAdforCash);
    EXPECT_FALSE(game::shell::SharedState::of(*world).IstryGun);
}

TEST_F(ReviveVideo, ADevelopmentBuildRevivesAtOnce) {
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
