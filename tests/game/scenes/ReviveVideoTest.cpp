// The revive panel's video: shown only when the network has one ready, continuing the
// mission once watched, granted at once in a development build.

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "engine/services/SimulatedPlacementAdNetwork.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"
#include "engine/ui/Image.hpp"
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
        if (!world) return;
        game::shell::GameServices::of(*world).rewardedVideos.reset();
        game::shell::GameServices::of(*world).placementVideos.reset();
    }

    // By default the video is shorter than the revive offer's countdown.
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

    [[nodiscard]] float fill() const { return mission().continueImg->fillAmount(); }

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

// The networks' own defaults: a video of 30 s, six times the offer's countdown, which waits
// while the video covers the game and goes on once it has closed.
TEST_F(ReviveVideo, TheDefaultVideoRevivesTheRingWaitingBehindIt) {
    start(2);
    engine::SimulatedAdSettings defaults;
    auto network = std::make_unique<engine::SimulatedRewardedAdNetwork>(*world, defaults);
    game::shell::GameServices::of(*world).rewardedVideos = std::move(network);
    game::scenes::addAdsManager(*world);
    frames(2 * 60);
    openRevive();
    frames(60);
    const float before = fill();
    ASSERT_TRUE(tap("watchVideo"));
    frames(29 * 60);
    EXPECT_TRUE(shown("rewardedpanel"));
    EXPECT_FLOAT_EQ(fill(), before);
    frames(2 * 60);
    EXPECT_FALSE(shown("rewardedpanel"));
    EXPECT_FALSE(mission().IsLevelFailed);
    EXPECT_EQ(player().hitPoints, 300.0f);
    EXPECT_EQ(world->time().timeScale, 1.0f);
}

// A video closed early earns nothing: the ring goes on from where it waited and runs out.
TEST_F(ReviveVideo, ASkippedVideoLetsTheRingRunOutAfterItCloses) {
    start(2);
    engine::SimulatedRewardedAdNetwork& network = installNetwork(30.0f);
    engine::SimulatedAdSettings skipping = network.settings();
    skipping.viewer = engine::ViewerBehaviour::CloseEarly;
    skipping.closeAfterSeconds = 10.0f;
    network.setSettings(skipping);
    frames(2);
    openRevive();
    ASSERT_TRUE(tap("watchVideo"));
    frames(10 * 60);
    EXPECT_TRUE(shown("rewardedpanel"));
    EXPECT_FALSE(mission().IsLevelFailed);
    frames(6 * 60);
    EXPECT_TRUE(mission().IsLevelFailed);
    EXPECT_FALSE(game::shell::SharedState::of(*world).isAdforCash);
    EXPECT_FALSE(game::shell::SharedState::of(*world).IstryGun);
}

// A video of the second network that fails to play holds the ring only until it reports.
TEST_F(ReviveVideo, AFailedVideoRevivesNothingAndTheRingGoesOn) {
    start(2);
    engine::SimulatedAdSettings empty;
    empty.fillRate = 0.0f;
    empty.loadDelaySeconds = 8.0f;
    game::shell::GameServices::of(*world).placementVideos =
        std::make_unique<engine::SimulatedPlacementAdNetwork>(*world, empty);
    game::scenes::addAdsManager(*world);
    frames(2);
    openRevive();
    game::shell::GameServices::of(*world).showSecondNetworkVideo();
    frames(7 * 60);
    EXPECT_TRUE(shown("rewardedpanel"));
    EXPECT_LT(fill(), 0.1f);
    frames(7 * 60);
    EXPECT_TRUE(mission().IsLevelFailed);
    EXPECT_EQ(player().hitPoints, 0.0f);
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
