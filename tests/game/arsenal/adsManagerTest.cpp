// The video gateway: the first network preloaded and asked first, the second as its fallback,
// each reward granted once a frame after the video earned it, the skip path, the retry after
// a load without a video, and the analytics start-up.

#include "game/arsenal/adsManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObjects.hpp"
#include "engine/services/SimulatedPlacementAdNetwork.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "support/FakeAnalytics.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::arsenal {
namespace {

using engine::DependencyStatus;
using engine::SimulatedAdSettings;
using testing::TestWorld;

// Runs adsManager against two simulated video networks and scripted analytics, all advanced by
// world frames and not by real time. build() installs the services, the cash offer and a starting
// balance, then creates the gateway and runs one frame, in which it starts up and requests a
// video. Tests pass simulated seconds and judge the result by log lines, the cash in the store and
// the routing flags in SharedState. The frame length is an exact binary fraction, so whole seconds
// are whole numbers of frames: 0.5 s is 32.
constexpr float kFrame = 1.0f / 64.0f;

// A fill of 1 gives a video for each load and 0 gives none. A load takes 0.5 s and a video 2 s,
// which the waits in the tests are measured against.
SimulatedAdSettings quick(float fill = 1.0f) {
    SimulatedAdSettings settings;
    settings.fillRate = fill;
    settings.loadDelaySeconds = 0.5f;
    settings.videoSeconds = 2.0f;
    return settings;
}

class Gateway : public ::testing::Test {
protected:
    // The networks, the analytics and the menu's cash offer, then the gateway's first frame.
    void build(SimulatedAdSettings first = quick(), SimulatedAdSettings second = quick()) {
        shell::GameServices& services = shell::GameServices::of(world);
        auto firstNetwork = std::make_unique<engine::SimulatedRewardedAdNetwork>(world, first);
        auto secondNetwork = std::make_unique<engine::SimulatedPlacementAdNetwork>(world, second);
        auto scripted = std::make_unique<testing::FakeAnalytics>();
        // The plain pointers are taken before the owners move into the services; afterwards they
        // are the tests' way to reach the fakes, and they own nothing.
        firstVideos = firstNetwork.get();
        analytics = scripted.get();
        scripted->status = status;
        services.rewardedVideos = std::move(firstNetwork);
        services.placementVideos = std::move(secondNetwork);
        services.analytics = std::move(scripted);
        offer = &world.createObject("menu").addComponent<shell::CashVideoOffer>();
        offer->getRewardedCashParticles = hidden("getRewardedCashParticles");
        offer->rewardPanel = hidden("rewardPanel");
        // A balance other than zero tells adding from overwriting: a paid video must give 1100,
        // not 1000.
        world.store().setInt("cash", 100);
        // The gateway comes last, so its first frame finds the services and the offer already in
        // place.
        ads = &world.createObject("adsManager").addComponent<adsManager>();
        world.frames(1, kFrame);
    }
    // Both networks were built on the world, so they are released while it still exists.
    void TearDown() override {
        shell::GameServices& services = shell::GameServices::of(world);
        services.rewardedVideos.reset();
        services.placementVideos.reset();
    }

    engine::Ref<engine::GameObject> hidden(std::string name) {
        engine::GameObject& object = world.createObject(std::move(name));
        object.setActive(false);
        return object.ref();
    }
    void seconds(double s) { world.runFor(s, kFrame); }
    [[nodiscard]] shell::SharedState& state() { return shell::SharedState::of(world); }
    [[nodiscard]] int cash() { return world.store().getInt("cash"); }
    // Counts the log lines that contain the text, so a line may carry more around it.
    [[nodiscard]] long logged(const std::string& line) {
        const auto& lines = world.log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const auto& l) { return l.text.find(line) != std::string::npos; });
    }
    // The frame the first network says the video earned its reward.
    void untilRewarded() {
        // The limit of 1000 frames is about 15.6 s, far beyond a 2 s video. If no reward comes,
        // the loop ends and the checks after it fail instead of the test hanging.
        for (int frame = 0; frame < 1000 && logged("HandleRewardBasedVideoRewarded") == 0; ++frame)
            world.frames(1, kFrame);
    }

    // Copied into the analytics by build(), so a test that wants another status sets it first.
    DependencyStatus status = DependencyStatus::Available;
    TestWorld world;
    engine::SimulatedRewardedAdNetwork* firstVideos = nullptr;
    testing::FakeAnalytics* analytics = nullptr;
    shell::CashVideoOffer* offer = nullptr;
    adsManager* ads = nullptr;
};

TEST_F(Gateway, StartsTheAnalyticsAndPreloadsAVideo) {
    build();
    EXPECT_EQ(adsManager::Instance().get(), ads);
    EXPECT_EQ(ads->dependencyStatus, DependencyStatus::Available);
    for (const char* line : {"Enabling data collection.", "Set user properties.", "RemoteConfig configured and ready!",
                             "Requested Rewarded Video Ad"})
        EXPECT_EQ(logged(line), 1) << line;
    // The whole list is compared, so the order of the set-up calls matters as well as their
    // content.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"collect", "sign_up_method=guest", "user outpost-player",
                                                          "minimum 10000", "timeout 1800000"}));
    EXPECT_FALSE(ads->videoReady());
    // The load takes 0.5 s; two more frames leave room for the request and the result to be
    // handled.
    seconds(0.5 + 2 * kFrame);
    EXPECT_TRUE(ads->videoReady());
    EXPECT_EQ(logged("HandleRewardBasedVideoLoaded event received"), 1);
    EXPECT_EQ(firstVideos->appId(), "outpost-app");
}

TEST_F(Gateway, AnalyticsThatIsNotAvailableIsReportedAndEventsStillGo) {
    status = DependencyStatus::UnavailableOther;
    build();
    EXPECT_EQ(logged("Could not resolve all analytics dependencies: UnavailableOther"), 1);
    EXPECT_EQ(logged("Enabling data collection."), 0);
    ads->LogEvent("store_screen");
    // None of the set-up calls is made when the dependency is missing, yet LogEvent still passes
    // its event on.
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(analytics->events, std::vector<std::string>{"store_screen"});
    EXPECT_EQ(logged("Logging an Event: store_screen"), 1);
}

TEST_F(Gateway, ASecondCopyRemovesItselfAndTheFirstOutlivesSceneLoads) {
    world.scenes().registerScene(5, "other", [](engine::World& w) { w.createObject("other"); });
    build();
    auto& copy = world.createObject("copy").addComponent<adsManager>();
    // The copy destroys itself, so it is watched through a Ref, which turns false once its object
    // is gone; a plain reference would dangle.
    const engine::Ref<adsManager> second = engine::makeRef(copy);
    world.frames(1, kFrame);
    EXPECT_FALSE(second);
    world.scenes().loadSceneNow(5);
    world.frames(1, kFrame);
    EXPECT_EQ(adsManager::Instance().get(), ads);
}

TEST_F(Gateway, AWatchedCashVideoPaysOnceAFrameAfterItsReward) {
    build();
    seconds(1.0);
    offer->addCashVideo();
    // The flag routes the reward: it tells the gateway that the finished video is to pay cash.
    ASSERT_TRUE(state().isAdforCash);
    untilRewarded();
    // The reward has been reported but not yet paid; the grant follows on the next frame.
    EXPECT_EQ(cash(), 100);
    world.frames(1, kFrame);
    EXPECT_EQ(cash(), 1100);
    EXPECT_FALSE(state().isAdforCash);
    EXPECT_TRUE(engine::isShown(offer->rewardPanel));
    EXPECT_TRUE(engine::isShown(offer->getRewardedCashParticles));
    seconds(adsManager::kCashParticlesSeconds + 0.1);
    EXPECT_FALSE(engine::isShown(offer->getRewardedCashParticles));
    // Long enough for the video to close and the next one to load, which shows that neither pays a
    // second time.
    seconds(5.0);
    EXPECT_EQ(cash(), 1100);
    EXPECT_EQ(logged("On Rewarded Video Skipped"), 0);
    // The close asked for the next video at once.
    EXPECT_EQ(logged("Requested Rewarded Video Ad"), 2);
}

TEST_F(Gateway, ASkippedVideoPaysNothingAndLeavesNoRouting) {
    SimulatedAdSettings skipping = quick();
    skipping.viewer = engine::ViewerBehaviour::CloseEarly;
    // One second into a two-second video, so it closes before the reward is earned.
    skipping.closeAfterSeconds = 1.0f;
    build(skipping);
    seconds(1.0);
    offer->addCashVideo();
    seconds(3.0);
    EXPECT_EQ(logged("On Rewarded Video Skipped"), 1);
    EXPECT_EQ(cash(), 100);
    // The flags must be cleared on a skip too, or the next video would pay for this abandoned one.
    EXPECT_FALSE(state().isAdforCash);
    EXPECT_FALSE(state().IstryGun);
}

TEST_F(Gateway, WithoutAFirstVideoTheSecondNetworkPlaysAndTheFirstIsAskedAgain) {
    build(quick(0.0f));
    seconds(1.0);
    ASSERT_FALSE(ads->videoReady());
    state().isAdforCash = true;
    ads->ShowRewardedVideoAd();
    // No time has passed since the call, so the new request to the first network was made during
    // it.
    EXPECT_EQ(logged("Requested Rewarded Video Ad"), 2);
    seconds(3.0);
    EXPECT_EQ(logged("Watched full Video . Result was :: Finished"), 1);
    EXPECT_EQ(cash(), 1100);
}

TEST_F(Gateway, ASecondNetworkWithoutAVideoGrantsNothing) {
    build(quick(0.0f), quick(0.0f));
    state().IstryGun = true;
    // Only one frame has run, so the first network is still loading and the call has to use the
    // second.
    ads->ShowRewardedVideoAd();
    seconds(1.0);
    EXPECT_EQ(logged("No award given. Result was :: Failed"), 1);
    // The flag is cleared although nothing was granted.
    EXPECT_FALSE(state().IstryGun);
    EXPECT_EQ(cash(), 100);
}

// A load without a video is tried again a while later instead of leaving the videos off.
TEST_F(Gateway, ALoadWithoutAVideoIsRetried) {
    build(quick(0.0f));
    seconds(1.0);
    EXPECT_EQ(logged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"), 1);
    // Changed after the failure and before the retry, so the second load can succeed.
    firstVideos->setSettings(quick(1.0f));
    // One second has already passed, so this stops half a second short of the retry wait even when
    // counted from the start.
    seconds(adsManager::kNoFillRetrySeconds - 1.5);
    EXPECT_EQ(logged("Requested Rewarded Video Ad"), 1);
    // Leaves room for the failure at 0.5 s, the full wait and the 0.5 s load of the second
    // request.
    seconds(1.5 + 0.5 + 2 * kFrame);
    EXPECT_EQ(logged("Requested Rewarded Video Ad"), 2);
    EXPECT_TRUE(ads->videoReady());
}

}  // namespace
}  // namespace outpost::game::arsenal
