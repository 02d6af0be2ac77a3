// The menu's cash-for-video offer: asked only of a ready video, paid at once in the editor,
// and paid with saturating cash.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObjects.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/VideoGateway.hpp"
#include "support/CaseNames.hpp"
#include "support/FakeAnalytics.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using engine::isShown;
using testing::TestWorld;

// One sixty-fourth is exact in binary floating point, so adding up many frames brings no rounding
// drift into the timing checks.
constexpr float kFrame = 1.0f / 64.0f;

// A video gateway whose readiness the test sets and whose shows it counts; events go to the
// analytics as they would through the real one.
class FakeGateway : public VideoGateway {
public:
    // addComponent builds the gateway without arguments, so the test's variables are wired in
    // afterwards. All three pointers must be set before the gateway is used, since none is checked
    // for null.
    bool* ready = nullptr;
    int* shows = nullptr;
    int* secondShows = nullptr;

    [[nodiscard]] bool videoReady() const override { return *ready; }
    [[nodiscard]] bool videoShowing() const override { return false; }
    void showVideo() override { ++*shows; }
    void showSecondNetworkVideo() override { ++*secondShows; }
    // Forwards to the world's services, so that an event logged through the gateway ends up in the
    // fake analytics list that the tests read.
    void logEvent(std::string_view name) override { GameServices::of(world()).sendEvent(name, true); }
};

// Joins a fake gateway, fake analytics and the offer in one world. The tests set the routing flags
// and readiness, then read the shows, events, cash and panels.
class CashVideo : public ::testing::Test {
protected:
    // Called by each test rather than by a constructor, because the developer mode has to be known
    // when the world is created.
    void build(bool developerMode = false) {
        world = std::make_unique<TestWorld>(engine::WorldOptions{.developerMode = developerMode});
        GameServices& services = GameServices::of(*world);
        auto& gateway = world->createObject("gateway").addComponent<FakeGateway>();
        gateway.ready = &ready;
        gateway.shows = &shows;
        gateway.secondShows = &secondShows;
        auto fake = std::make_unique<testing::FakeAnalytics>();
        // The plain pointer is taken before the move, since the unique pointer is empty
        // afterwards. The services own the object from then on.
        analytics = fake.get();
        services.analytics = std::move(fake);
        offer = &world->createObject("menu").addComponent<CashVideoOffer>();
        // Both reward objects start hidden, so a later isShown can only come from the offer.
        offer->getRewardedCashParticles = hidden("getRewardedCashParticles");
        offer->rewardPanel = hidden("rewardPanel");
        // A known balance of 100 makes the payment visible: one reward of 1000 gives 1100, and a
        // second would give 2100.
        world->store().setInt("cash", 100);
        world->frames(1, kFrame);
    }

    // Creates the object, switches it off and returns a reference for the offer's fields, while
    // the world keeps the object.
    engine::Ref<engine::GameObject> hidden(std::string name) {
        engine::GameObject& object = world->createObject(std::move(name));
        object.setActive(false);
        return object.ref();
    }

    [[nodiscard]] SharedState& state() { return SharedState::of(*world); }

    // The particles play for about seconds, the panel stays until closed.
    void expectRewardShownFor(double seconds) {
        // Has to follow the payment with no frames in between, because the time is counted from
        // that moment.
        EXPECT_TRUE(isShown(offer->getRewardedCashParticles));
        EXPECT_TRUE(isShown(offer->rewardPanel));
        // The particles are checked on both sides of their end: still shown 0.1 seconds before it,
        // gone two frames, about 0.03 seconds, after it. The panel must outlast them until it is
        // closed.
        world->runFor(seconds - 0.1, kFrame);
        EXPECT_TRUE(isShown(offer->getRewardedCashParticles));
        world->runFor(0.1 + 2 * kFrame, kFrame);
        EXPECT_FALSE(isShown(offer->getRewardedCashParticles));
        EXPECT_TRUE(isShown(offer->rewardPanel));
        offer->closeRewardPanel();
        EXPECT_FALSE(isShown(offer->rewardPanel));
    }

    std::unique_ptr<TestWorld> world;
    CashVideoOffer* offer = nullptr;
    // The gateway reads this through its pointer, so a test can change it after build().
    bool ready = false;
    int shows = 0;
    int secondShows = 0;
    testing::FakeAnalytics* analytics = nullptr;
};

// The two flags that say what a watched video pays for, as they stand before the request.
struct RoutingFlags {
    const char* name;
    bool isAdforCash;
    bool IstryGun;
};

class CashVideoWithoutAVideo : public CashVideo, public ::testing::WithParamInterface<RoutingFlags> {};

// Without a ready video the request must leave no trace: flags, events, log, cash and panel stay
// as they were. All four flag combinations run, so a flag that is set or cleared by mistake shows
// in at least one.
TEST_P(CashVideoWithoutAVideo, ChangesNothing) {
    build();
    state().isAdforCash = GetParam().isAdforCash;
    state().IstryGun = GetParam().IstryGun;
    // Counted after build(), so that lines logged during the setup don't matter.
    const std::size_t logLines = world->log().lines().size();
    offer->addCashVideo();
    // Ten frames give a delayed effect the chance to appear before the checks.
    world->frames(10, kFrame);
    EXPECT_EQ(state().isAdforCash, GetParam().isAdforCash);
    EXPECT_EQ(state().IstryGun, GetParam().IstryGun);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(world->log().lines().size(), logLines);
    EXPECT_EQ(world->store().getInt("cash"), 100);
    EXPECT_FALSE(isShown(offer->rewardPanel));
}

INSTANTIATE_TEST_SUITE_P(Flags, CashVideoWithoutAVideo,
                         ::testing::Values(RoutingFlags{"Neither", false, false}, RoutingFlags{"Cash", true, false},
                                           RoutingFlags{"Trial", false, true}, RoutingFlags{"Both", true, true}),
                         testing::caseName);

TEST_F(CashVideo, AReadyVideoIsShownForCashAfterTheEvent) {
    build();
    ready = true;
    // The trial flag is set first to show that the cash request clears it. Left on, it would leave
    // the reward with two claims.
    state().IstryGun = true;
    offer->addCashVideo();
    EXPECT_EQ(analytics->events, std::vector<std::string>{"cash_rewarded_video_opened"});
    EXPECT_TRUE(state().isAdforCash);
    EXPECT_FALSE(state().IstryGun);
    EXPECT_EQ(shows, 1);
    // The cash comes with the watched video's reward, not with the request.
    EXPECT_EQ(world->store().getInt("cash"), 100);
    EXPECT_FALSE(isShown(offer->rewardPanel));
}

// The menu's test button asks the second network, ready video or not.
TEST_F(CashVideo, TheSecondNetworksTestAsksForACashVideo) {
    // Readiness stays false here, and still the second network is asked once and the first not at
    // all.
    build();
    state().IstryGun = true;
    offer->orraTestRewarded();
    EXPECT_EQ(secondShows, 1);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(state().isAdforCash);
    EXPECT_FALSE(state().IstryGun);
}

TEST_F(CashVideo, AWatchedVideoPaysOnceAndShowsTheReward) {
    build();
    // The flag marks a reward still to be paid. Paying clears it, and the cash is read again after
    // the particles to catch a second payment.
    state().isAdforCash = true;
    offer->payCashReward(CashVideoOffer::kVideoParticlesSeconds);
    EXPECT_EQ(world->store().getInt("cash"), 1100);
    EXPECT_FALSE(state().isAdforCash);
    expectRewardShownFor(CashVideoOffer::kVideoParticlesSeconds);
    EXPECT_EQ(world->store().getInt("cash"), 1100);
}

TEST_F(CashVideo, TheEditorPaysAtOnceWithoutAVideo) {
    // Developer mode stands for the editor. No video is ready and none is shown, yet the request
    // pays, and its particles have a duration of their own.
    build(true);
    state().isAdforCash = true;
    offer->addCashVideo();
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(world->store().getInt("cash"), 1100);
    EXPECT_FALSE(state().isAdforCash);
    expectRewardShownFor(CashVideoOffer::kEditorParticlesSeconds);
}

TEST_F(CashVideo, CashStopsAtTheLargestAmount) {
    build();
    // Only 10 below the largest int, so adding the reward of 1000 would overflow. The sum has to
    // stop at the limit instead of wrapping to a negative balance.
    world->store().setInt("cash", std::numeric_limits<int>::max() - 10);
    offer->payCashReward(CashVideoOffer::kVideoParticlesSeconds);
    EXPECT_EQ(world->store().getInt("cash"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace outpost::game::shell
