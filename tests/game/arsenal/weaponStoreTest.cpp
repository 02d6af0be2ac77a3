// The weapon store in the menu scene: opening on the equipped weapon, stepping with
// wrap-around, the owned and for-sale layouts, purchases, the stat bars and the trial.

#include "game/arsenal/weaponStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObjects.hpp"
#include "engine/services/AnalyticsService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/VideoGateway.hpp"
#include "game/shell/menuManager.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::arsenal {
namespace {

using engine::GameObject;
using testing::TestWorld;

// One sixty-fourth is a power of two, so a float holds it exactly and short runs of frames add up
// without rounding.
constexpr float kFrame = 1.0f / 64.0f;

// A video gateway whose readiness the test sets and whose shows it counts; events go to the
// analytics as they would through the real one.
class FakeGateway : public shell::VideoGateway {
public:
    // Both pointers borrow members of the fixture and are null until build() sets them, which has
    // to happen before videoReady() or showVideo() is called. Pointing at the members lets a test
    // change the readiness after the scene has loaded.
    const bool* ready = nullptr;
    int* shows = nullptr;

    [[nodiscard]] bool videoReady() const override { return *ready; }
    [[nodiscard]] bool videoShowing() const override { return false; }
    void showVideo() override { ++*shows; }
    void showSecondNetworkVideo() override {}
    void logEvent(std::string_view name) override { shell::GameServices::of(world()).sendEvent(name, true); }
};

// Collects event names in call order in a vector owned by the fixture, so they can be read without
// reaching into the world. The vector has to outlive this object.
class FakeAnalytics : public engine::AnalyticsService {
public:
    explicit FakeAnalytics(std::vector<std::string>& events) : events_(events) {}
    void checkAndFixDependencies(std::function<void(engine::DependencyStatus)> /*onStatus*/) override {}
    void setCollectionEnabled(bool /*enabled*/) override {}
    void setUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void setUserId(std::string_view /*id*/) override {}
    void setMinimumSessionDuration(std::chrono::milliseconds /*duration*/) override {}
    void setSessionTimeout(std::chrono::milliseconds /*timeout*/) override {}
    void logEvent(std::string_view name) override { events_.emplace_back(name); }

private:
    std::vector<std::string>& events_;
};

// The five objects the two layouts show or hide, in this order.
constexpr const char* kLayoutParts[] = {"startBtn", "adcashBtn", "buyBtn", "priceImg", "tryGun"};
// The flags stand in the order of kLayoutParts, so one comparison with layoutParts() checks the
// parts that must show together with those that must be hidden.
const std::vector<bool> kOwnedParts{true, true, false, false, false};
const std::vector<bool> kForSaleParts{false, false, true, true, true};

// Tests that need stored values call build(), write the keys with set() and then call open(),
// since the store reads ownership and the equipped weapon as it opens. Tests without such needs
// call open() alone, which builds the world itself.
class Store : public ::testing::Test {
protected:
    // The gateway and the analytics are in place before the menu scene loads, so what the scene
    // starts up already finds the fakes. The closing frame lets the menu start before a test uses
    // it.
    void build(bool developerMode = false) {
        world = std::make_unique<TestWorld>(engine::WorldOptions{.developerMode = developerMode});
        scenes::registerGameScenes(*world);
        auto& gateway = world->createObject("gateway").addComponent<FakeGateway>();
        gateway.ready = &videoReady;
        gateway.shows = &shows;
        // The gateway is created before the menu scene is loaded, so it has to be marked as kept
        // or that load would take it away.
        world->keepAcrossScenes(gateway.gameObject());
        shell::GameServices::of(*world).analytics = std::make_unique<FakeAnalytics>(events);
        world->scenes().loadSceneNow(shell::kMenuSceneIndex);
        world->runFrame(kFrame);
    }
    // Opens the store from the first mode's level page, as the level buttons do.
    void open() {
        // A world the test has already built is kept, together with the values stored in it.
        if (!world) build();
        shell::menuManager& menu = *shell::menuManager::instance();
        menu.mode1();
        // The level page appears after the loading delay; the two extra frames make sure it has
        // passed before the store is asked for.
        world->runFor(shell::menuManager::kLoadingToLevels + 2 * kFrame, kFrame);
        menu.levelToStore();
        world->runFrame(kFrame);
        ASSERT_TRUE(weaponStore::instance());
    }
    // Goes back to the level page and into the store again within the same scene, so no loading
    // delay has to pass and everything stored so far stays.
    void reopen() {
        shell::menuManager::instance()->backtoLevels();
        shell::menuManager::instance()->levelToStore();
        world->runFrame(kFrame);
    }

    [[nodiscard]] weaponStore& store() const { return *weaponStore::instance(); }
    // The search has to reach hidden objects too, because shown() asks for parts that the current
    // layout has switched off.
    [[nodiscard]] GameObject& object(std::string_view name) const {
        GameObject* found = engine::findAnyObject(*world, name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    [[nodiscard]] bool shown(std::string_view name) const { return object(name).activeInHierarchy(); }
    [[nodiscard]] std::string text(std::string_view name) const {
        return object(name).getComponent<engine::Text>()->text;
    }
    // Hands on the result of click(), which is false for a button hidden by the layout, such as
    // buyBtn on an owned weapon.
    bool tap(std::string_view name) const { return object(name).getComponent<engine::Button>()->click(); }
    [[nodiscard]] std::vector<bool> layoutParts() const {
        std::vector<bool> parts;
        for (const char* part : kLayoutParts)
            parts.push_back(shown(part));
        return parts;
    }
    [[nodiscard]] int stored(std::string_view key) const { return world->store().getInt(key); }
    void set(std::string_view key, int value) const { world->store().setInt(key, value); }
    // Steps forward with the next button until index is shown.
    void stepTo(int index) const {
        // At most kWeaponCount taps are made, enough to go round once, so an index that is not
        // reached fails the check below instead of looping forever. Each owned weapon passed on
        // the way becomes the stored current gun: going from 0 to 7 with nothing bought leaves 1
        // stored.
        for (int step = 0; step < kWeaponCount && store().shownIndex() != index; ++step)
            ASSERT_TRUE(tap("nextBtn"));
        ASSERT_EQ(store().shownIndex(), index);
    }
    [[nodiscard]] shell::SharedState& state() const { return shell::SharedState::of(*world); }

    bool videoReady = false;
    int shows = 0;
    std::vector<std::string> events;
    // Declared last so that it is destroyed first, while the flag, counter and event list that the
    // fakes point to still exist.
    std::unique_ptr<TestWorld> world;
};

TEST_F(Store, OpensOnTheFirstWeaponWithTheOwnedLayoutAndTheOpeningStats) {
    open();
    EXPECT_EQ(store().shownIndex(), 0);
    EXPECT_EQ(text("weaponNameText"), "PISTOL");
    EXPECT_EQ(layoutParts(), kOwnedParts);
    EXPECT_EQ(store().layout(), weaponStore::Layout::Owned);
    EXPECT_TRUE(shown("assaultObj"));
    EXPECT_FLOAT_EQ(store().accuracy, 0.35f);
    EXPECT_FLOAT_EQ(store().fireRate, 0.5f);
    EXPECT_FLOAT_EQ(store().zooming, 0.15f);
    EXPECT_FLOAT_EQ(store().damage, 0.25f);
    EXPECT_EQ(text("cashTxt"), "100");
    // Opening alone writes no equipped weapon; the key first appears when a step lands on an owned
    // one.
    EXPECT_FALSE(world->store().hasKey(kCurrentGunKey));
}

class OutOfRangeCurrentGun : public Store, public ::testing::WithParamInterface<int> {};

// The value is stored before the store opens, as that is when it is read. The cases lie just below
// the first index, just past the last one, 10, and far beyond it.
TEST_P(OutOfRangeCurrentGun, OpensOnTheFirstWeapon) {
    build();
    set(kCurrentGunKey, GetParam());
    open();
    EXPECT_EQ(store().shownIndex(), 0);
    EXPECT_EQ(text("weaponNameText"), "PISTOL");
    EXPECT_EQ(layoutParts(), kOwnedParts);
}

INSTANTIATE_TEST_SUITE_P(Stored, OutOfRangeCurrentGun, ::testing::Values(-1, 11, 5000),
                         [](const auto& info) { return testing::caseNumber(static_cast<float>(info.param)); });

// Index 5 is bought and index 7 is not, so stepping on to 7 leaves 5 stored and the store comes
// back on 5. The stats do not follow: damage is again the 0.25 of the first opening, although the
// shotgun is shown.
TEST_F(Store, ReopensOnTheLastOwnedWeaponShownAndKeepsTheOpeningStats) {
    build();
    set("ShotGun", kOwnedValue);
    open();
    stepTo(5);
    stepTo(7);
    EXPECT_EQ(stored(kCurrentGunKey), 5);
    reopen();
    EXPECT_EQ(store().shownIndex(), 5);
    EXPECT_EQ(text("weaponNameText"), "SHOTGUN");
    EXPECT_EQ(layoutParts(), kOwnedParts);
    EXPECT_FLOAT_EQ(store().damage, 0.25f);
}

// One weapon with the value its key holds before the store opens, and whether it should then count
// as owned.
struct Layout {
    const char* name;
    int index;
    int keyValue;
    bool owned;
};

class StoreLayout : public Store, public ::testing::WithParamInterface<Layout> {};

TEST_P(StoreLayout, FollowsOwnershipOfTheShownWeapon) {
    const Layout& p = GetParam();
    build();
    // Only priced weapons have ownership to store; for a starting weapon the case leaves the
    // settings alone and keyValue is ignored.
    if (isPricedWeapon(p.index)) set(weaponRow(p.index).key, p.keyValue);
    open();
    stepTo(p.index);
    EXPECT_EQ(layoutParts(), p.owned ? kOwnedParts : kForSaleParts);
    EXPECT_EQ(store().layout(), p.owned ? weaponStore::Layout::Owned : weaponStore::Layout::ForSale);
    // Otherwise the last owned weapon passed on the way, the second starting one.
    EXPECT_EQ(stored(kCurrentGunKey), p.owned ? p.index : 1);
    if (!p.owned) {
        EXPECT_EQ(text("priceTxt"), priceLabel(p.index));
    }
    const WeaponRow& row = weaponRow(p.index);
    EXPECT_FLOAT_EQ(store().accuracy, row.accuracy);
    EXPECT_FLOAT_EQ(store().fireRate, row.fireRate);
    EXPECT_FLOAT_EQ(store().zooming, row.zooming);
    EXPECT_FLOAT_EQ(store().damage, row.damage);
}

// Index 4 appears twice with only the key differing, which pins the layout to the stored value.
// Index 8 holds 1 and is still for sale, so a nonzero value is not enough: it has to be
// kOwnedValue.
INSTANTIATE_TEST_SUITE_P(Weapons, StoreLayout,
                         ::testing::Values(Layout{"Free", 1, 0, true}, Layout{"Bought", 4, kOwnedValue, true},
                                           Layout{"ForSale", 4, 0, false}, Layout{"KeyHoldingOne", 8, 1, false},
                                           Layout{"LastForSale", 10, 0, false}),
                         testing::caseName);

TEST_F(Store, SteppingWrapsAroundBothEnds) {
    build();
    open();
    stepTo(10);
    // The last owned weapon passed on the way.
    ASSERT_EQ(stored(kCurrentGunKey), 1);
    ASSERT_TRUE(tap("nextBtn"));
    EXPECT_EQ(store().shownIndex(), 0);
    EXPECT_EQ(stored(kCurrentGunKey), 0);
    // A missing key reads as zero too, so this tells a stored index 0 from no entry at all.
    EXPECT_TRUE(world->store().hasKey(kCurrentGunKey));
    EXPECT_EQ(text("weaponNameText"), "PISTOL");
    ASSERT_TRUE(tap("prevBtn"));
    EXPECT_EQ(store().shownIndex(), 10);
    EXPECT_EQ(text("priceTxt"), "30000");
    // Stepping back lands on a weapon that is for sale, so the pistol stays equipped.
    EXPECT_EQ(stored(kCurrentGunKey), 0);
    EXPECT_EQ(layoutParts(), kForSaleParts);
}

// The same backward wrap from 0 to 10 as above, but with the last weapon bought, so this time the
// step also stores 10.
TEST_F(Store, SteppingBackFromTheFirstWeaponEquipsTheLastWhenItIsBought) {
    build();
    set("ShotGunNewT", kOwnedValue);
    open();
    ASSERT_TRUE(tap("prevBtn"));
    EXPECT_EQ(store().shownIndex(), 10);
    EXPECT_EQ(stored(kCurrentGunKey), 10);
    EXPECT_EQ(layoutParts(), kOwnedParts);
}

// The shown index comes from the visible model and is -1 when there is none. Both steps then have
// no position to start from and must leave everything hidden rather than count on from -1 to 0.
TEST_F(Store, WithNoModelShownSteppingDoesNothing) {
    open();
    store().hideAssaults();
    store().next_Weapon();
    store().prev_Weapon();
    EXPECT_EQ(store().shownIndex(), -1);
}

struct Purchase {
    std::string name;
    int index;
    int cash;
    bool bought;
};

// Builds two cases for each priced weapon from the price table itself, so a changed price needs no
// change here. With a price of 30000, a cash of 30000 buys and leaves 0, while 29999 buys nothing
// and stays 29999.
std::vector<Purchase> purchases() {
    std::vector<Purchase> cases;
    for (int index = kFirstPricedWeapon; index < kWeaponCount; ++index) {
        const int price = weaponRow(index).price;
        const std::string at = "Index" + std::to_string(index);
        cases.push_back({at + "WithThePrice", index, price, true});
        cases.push_back({at + "WithOneLess", index, price - 1, false});
    }
    return cases;
}

class StorePurchase : public Store, public ::testing::WithParamInterface<Purchase> {};

TEST_P(StorePurchase, BuysOnlyWithEnoughCash) {
    const Purchase& p = GetParam();
    build();
    set(shell::kCashKey, p.cash);
    open();
    stepTo(p.index);
    ASSERT_TRUE(tap("buyBtn"));
    EXPECT_EQ(stored(weaponRow(p.index).key), p.bought ? kOwnedValue : 0);
    EXPECT_EQ(stored(shell::kCashKey), p.bought ? 0 : p.cash);
    // Without a purchase the equipped weapon is still index 1, the last owned one that stepTo()
    // passed.
    EXPECT_EQ(stored(kCurrentGunKey), p.bought ? p.index : 1);
    EXPECT_EQ(layoutParts(), p.bought ? kOwnedParts : kForSaleParts);
    // The layout has to change within the tap itself, whereas the cash text is given one frame to
    // catch up.
    world->runFrame(kFrame);
    EXPECT_EQ(text("cashTxt"), std::to_string(p.bought ? 0 : p.cash));
}

INSTANTIATE_TEST_SUITE_P(Prices, StorePurchase, ::testing::ValuesIn(purchases()), testing::caseName);

TEST_F(Store, AWeaponAlreadyOwnedCostsNothing) {
    build();
    set(shell::kCashKey, 50000);
    set("MiniGun", kOwnedValue);
    open();
    stepTo(4);
    // The tap fails because the owned layout hides the button. The direct call after it gets past
    // that, so purchaseWeapon() has to refuse by itself.
    EXPECT_FALSE(tap("buyBtn"));
    store().purchaseWeapon();
    EXPECT_EQ(stored(shell::kCashKey), 50000);
    EXPECT_EQ(stored("MiniGun"), kOwnedValue);
}

// The first call runs with the pistol shown, which has no price. The second runs at index 2, a
// weapon that can be bought, but with the parent of the models hidden, so cash and key must both
// stay as they were.
TEST_F(Store, NothingIsBoughtWhileTheModelsAreHiddenOrAStartingWeaponIsShown) {
    build();
    set(shell::kCashKey, 50000);
    open();
    store().purchaseWeapon();
    EXPECT_EQ(stored(shell::kCashKey), 50000);
    stepTo(2);
    engine::setShown(store().assaultObj, false);
    store().purchaseWeapon();
    EXPECT_EQ(stored(shell::kCashKey), 50000);
    EXPECT_EQ(stored("carbine"), 0);
}

TEST_F(Store, TheBarsCloseOnTheirTargets) {
    open();
    stepTo(4);
    auto fill = [&](const char* bar) { return object(bar).getComponent<engine::Image>()->fillAmount(); };
    // Taps run no frames, so this is the fill before the bars start towards the new weapon. From a
    // fill of 0.50 the next frame would give 0.50 + 0.45 / 16, about 0.528.
    const float before = fill("fireRateImg");
    world->runFrame(kFrame);
    // One frame moves each bar by the frame's share of the way: 1/64 s times 4.
    EXPECT_NEAR(fill("fireRateImg"), before + (0.95f - before) * kFrame * weaponStore::kBarSpeed, 1e-5f);
    // Each frame leaves 15/16 of the distance, so after 320 frames the rest is far below the
    // tolerance, though by this rule a bar nears its target without landing on it exactly.
    world->runFor(5.0, kFrame);
    EXPECT_NEAR(fill("accuracyImg"), 0.65f, 1e-3f);
    EXPECT_NEAR(fill("fireRateImg"), 0.95f, 1e-3f);
    EXPECT_NEAR(fill("zoomingImg"), 0.36f, 1e-3f);
    EXPECT_NEAR(fill("damageImg"), 0.80f, 1e-3f);
}

TEST_F(Store, ClosingTheStoreDrawsTheMenuCanvasAsAnOverlay) {
    open();
    auto& canvas = *object("menuCanvas").getComponent<engine::Canvas>();
    EXPECT_EQ(canvas.renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    // No frame runs before the next check, so the switch back to the overlay has to happen inside
    // this call.
    shell::menuManager::instance()->backtoLevels();
    EXPECT_EQ(canvas.renderMode, engine::Canvas::RenderMode::ScreenSpaceOverlay);
}

TEST_F(Store, ATrialFromTheForSaleLayoutStartsTheMissionWithTheShownWeaponLent) {
    open();
    stepTo(7);
    ASSERT_FALSE(shown("startBtn"));
    store().tryGunOnVideo();
    EXPECT_EQ(stored(kTryGunKey), 7);
    EXPECT_TRUE(state().IstryGun);
    // The loan is kept in kTryGunKey and the flag, and the weapon's own purchase key stays unset.
    EXPECT_EQ(stored("carbineNewT"), 0);
    EXPECT_TRUE(shown("loading"));
    EXPECT_FALSE(shown("store"));
    world->runFor(shell::menuManager::kLoadingToPlay + 3 * kFrame, kFrame);
    EXPECT_EQ(world->scenes().activeScene().index, shell::kPlaySceneIndex);
}

TEST_F(Store, AfterATrialTheWeaponIsStillForSale) {
    open();
    stepTo(7);
    store().tryGunOnVideo();
    world->runFrame(kFrame);
    // The trial has already scheduled the mission's start. Cancelling it keeps the menu scene
    // loaded so that the store can be opened again.
    shell::menuManager::instance()->cancelInvoke();
    reopen();
    stepTo(7);
    EXPECT_EQ(layoutParts(), kForSaleParts);
}

TEST_F(Store, ATrialOfAStartingWeaponLendsNothingButStartsTheMission) {
    build();
    set(kTryGunKey, 4);
    open();
    store().tryGunOnVideo();
    // An earlier trial's weapon stays stored, but nothing routes the start to lend it.
    EXPECT_EQ(stored(kTryGunKey), 4);
    EXPECT_FALSE(state().IstryGun);
    EXPECT_TRUE(shown("loading"));
}

// Unlike a starting weapon, which still starts the mission, a hidden model makes the call do
// nothing at all.
TEST_F(Store, NoTrialWhileTheModelsAreHidden) {
    open();
    stepTo(7);
    engine::setShown(store().assaultObj, false);
    store().tryGunOnVideo();
    EXPECT_FALSE(world->store().hasKey(kTryGunKey));
    EXPECT_FALSE(state().IstryGun);
    EXPECT_FALSE(shown("loading"));
}

// The first tap finds no video and must leave both flags alone. The second shows one and turns the
// reward from cash to the trial by clearing isAdforCash and setting IstryGun. Storing the weapon
// and loading the mission wait for the reward, so neither has happened by the end.
TEST_F(Store, TheTrialRequestShowsAReadyVideoRoutedToTheTrial) {
    open();
    stepTo(7);
    state().isAdforCash = true;
    ASSERT_TRUE(tap("tryGun"));
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(state().isAdforCash);
    EXPECT_FALSE(state().IstryGun);
    videoReady = true;
    ASSERT_TRUE(tap("tryGun"));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(events.back(), "cash_rewarded_video_opened");
    EXPECT_FALSE(state().isAdforCash);
    EXPECT_TRUE(state().IstryGun);
    EXPECT_FALSE(world->store().hasKey(kTryGunKey));
    EXPECT_FALSE(shown("loading"));
}

// In developer mode the tap grants the trial at once, even though videoReady is still false and no
// show is counted.
TEST_F(Store, InTheEditorTheTrialIsGrantedWithoutAVideo) {
    build(true);
    open();
    stepTo(9);
    ASSERT_TRUE(tap("tryGun"));
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(stored(kTryGunKey), 9);
    EXPECT_TRUE(state().IstryGun);
    EXPECT_TRUE(shown("loading"));
}

}  // namespace
}  // namespace outpost::game::arsenal
