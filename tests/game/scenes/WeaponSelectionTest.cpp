// The store's choices in the play scene: the kit's twelve slots, the bought weapons carried,
// the equipped or lent weapon held at the start, and the lent weapon gone again in the next
// mission; then the whole road from the menu's store into a mission.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "game/arsenal/GunSelected.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"
#include "game/arsenal/weaponStore.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/scenes/NpcTemplates.hpp"
#include "game/scenes/StartupScene.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/menuManager.hpp"
#include "support/CaseNames.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using game::arsenal::kitSlotOf;
using game::arsenal::kOwnedValue;

// The choices go into the store through the beforeScene hook, start then builds the level, and
// weapons() and carried() read back what the kit made of them. Catalogue indices count from 0
// while slot 0 stands for the empty hands, so index 2 sits in slot 3.
class WeaponSelection : public PlaySceneTest {
protected:
    // Starts a level with the store's choices: the weapons bought, the equipped index and,
    // when given, a trial of that index.
    void startWith(const std::vector<int>& bought, std::optional<int> currentGun, std::optional<int> trial = {}) {
        // The lambda captures by copy, so it keeps its own weapon list and indices when it runs
        // after the arguments of startWith are gone.
        beforeScene = [=](TestWorld& w) {
            for (const int index : bought)
                w.store().setInt(game::arsenal::weaponRow(index).key, kOwnedValue);
            // Without a value the key stays unwritten, which is the fresh game's state and differs
            // from storing index 0.
            if (currentGun) w.store().setInt(game::arsenal::kCurrentGunKey, *currentGun);
            if (trial) {
                // A trial takes both the stored index and the IstryGun flag. The index alone lends
                // nothing, as the skipped video's test further down shows.
                w.store().setInt(game::arsenal::kTryGunKey, *trial);
                game::shell::SharedState::of(w).IstryGun = true;
            }
        };
        // The hook has to be in place before this call, since the mission's kit is set up from
        // what the store holds by then.
        start(3);
    }
    [[nodiscard]] game::kit::KitWeaponSet& weapons() const { return *mission().weaponSet; }
    // Collects the slots whose weapon exists and is owned or lent. Slot 0 has no weapon object, so
    // the null test skips it and a fresh game gives {1, 2}.
    [[nodiscard]] std::set<int> carried() const {
        std::set<int> slots;
        for (int slot = 0; slot < static_cast<int>(weapons().weaponOrder.size()); ++slot) {
            if (const game::kit::KitWeapon* w = weapons().weapon(slot); w && w->haveWeapon) slots.insert(slot);
        }
        return slots;
    }
};

TEST_F(WeaponSelection, TheKitHoldsTheCatalogueInStoreOrderAfterTheEmptyHands) {
    startWith({}, {});
    // One slot more than the catalogue has weapons, because the empty hands take slot 0.
    ASSERT_EQ(weapons().weaponOrder.size(), static_cast<std::size_t>(game::arsenal::kWeaponCount + 1));
    EXPECT_EQ(weapons().weapon(0), nullptr);
    for (int index = 0; index < game::arsenal::kWeaponCount; ++index) {
        // The weapon is dereferenced unchecked, so each catalogue index needs a weapon in its slot
        // before its name and damage can be compared.
        const game::kit::KitWeapon& weapon = *weapons().weapon(kitSlotOf(index));
        EXPECT_EQ(weapon.settings.name, game::arsenal::kitWeaponOf(index).name) << index;
        EXPECT_FLOAT_EQ(weapon.settings.damage, game::arsenal::kitWeaponOf(index).damage) << index;
    }
}

// With nothing stored, the two starting weapons in slots 1 and 2 are carried and slot 1 is held.
// No trial flag is set, so the trial line must be missing from the log.
TEST_F(WeaponSelection, AFreshGameStartsWithThePistolAndNoPricedWeapon) {
    startWith({}, {});
    EXPECT_EQ(weapons().firstWeapon, 1);
    EXPECT_EQ(weapons().currentWeapon, 1);
    EXPECT_EQ(carried(), (std::set<int>{1, 2}));
    EXPECT_FALSE(world->logged(game::arsenal::GunSelected::kTrialLine));
}

// One stored equipped index, whether that weapon is also bought, and the slot expected in hand.
// The name only labels the case.
struct Equipped {
    std::string name;
    int currentGun;
    bool owned;
    int slot;
};

// Indices 0 and 1 need no purchase and give slots 1 and 2. A bought weapon gives its index plus
// one, so index 7 gives slot 8.
std::vector<Equipped> equippedCases() {
    std::vector<Equipped> cases{{"Zero", 0, false, 1}, {"One", 1, false, 2}};
    for (int index = game::arsenal::kFirstPricedWeapon; index < game::arsenal::kWeaponCount; ++index)
        cases.push_back({"Bought" + std::to_string(index), index, true, index + 1});
    // An equipped index that can't be used falls back to slot 1: 7 was never bought, 11 is one
    // past the last catalogue index, and -1 lies below the first.
    cases.push_back({"NotBought7", 7, false, 1});
    cases.push_back({"Eleven", 11, false, 1});
    cases.push_back({"MinusOne", -1, false, 1});
    return cases;
}

// The fixture base already brings in the gtest Test class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class EquippedSlot : public WeaponSelection, public ::testing::WithParamInterface<Equipped> {};

TEST_P(EquippedSlot, StartsWithTheEquippedWeaponWhenItIsOwned) {
    const Equipped& p = GetParam();
    // Only the equipped weapon is bought, so a slot beyond the two starting ones can come from
    // nothing else.
    startWith(p.owned ? std::vector<int>{p.currentGun} : std::vector<int>{}, p.currentGun);
    EXPECT_EQ(weapons().firstWeapon, p.slot);
    EXPECT_EQ(weapons().currentWeapon, p.slot);
    // Slots 1 and 2 are expected in all cases. For bought index 7 the set becomes {1, 2, 8}; for
    // the unbought 7 it stays {1, 2}, so equipping alone must not hand the weapon over.
    std::set<int> expected{1, 2};
    if (p.owned) expected.insert(p.slot);
    EXPECT_EQ(carried(), expected);
}

INSTANTIATE_TEST_SUITE_P(CurrentGun, EquippedSlot, ::testing::ValuesIn(equippedCases()), caseName);

// One stored trial index with the slot expected in hand while the carbine, index 2, is bought and
// equipped.
struct Trial {
    std::string name;
    int tryGun;
    // The slot held at the start, the equipped carbine's when nothing is lent.
    int slot;
};

// Each priced weapon can be lent, so trial index 7 expects slot 8. The loop's upper bound keeps it
// within the catalogue.
std::vector<Trial> trialCases() {
    std::vector<Trial> cases;
    for (int index = game::arsenal::kFirstPricedWeapon; index < game::arsenal::kWeaponCount; ++index)
        cases.push_back({"Index" + std::to_string(index), index, index + 1});
    // These indices lend nothing: 0 and 1 are carried anyway, 11 and -1 are outside the catalogue.
    // The equipped carbine's slot 3 is then expected, not the pistol's.
    for (const auto& [name, index] : {std::pair{"Zero", 0}, {"One", 1}, {"Eleven", 11}, {"MinusOne", -1}})
        cases.push_back({name, index, kitSlotOf(2)});
    return cases;
}

class TrialSlot : public WeaponSelection, public ::testing::WithParamInterface<Trial> {};

TEST_P(TrialSlot, LendsTheTrialWeaponForThisMissionOnly) {
    const Trial& p = GetParam();
    // Buying and equipping the carbine gives the mission a held weapon to fall back on that
    // differs from the fresh game's slot 1.
    startWith({2}, 2, p.tryGun);
    EXPECT_TRUE(world->logged(game::arsenal::GunSelected::kTrialLine));
    // The mission's start uses the flag up, even when the index could not be lent. Left set, it
    // would lend the weapon again in the next mission.
    EXPECT_FALSE(game::shell::SharedState::of(*world).IstryGun);
    EXPECT_EQ(weapons().firstWeapon, p.slot);
    EXPECT_EQ(weapons().currentWeapon, p.slot);
    // The set drops duplicates, so one expression serves all cases: trial 7 gives {1, 2, 3, 8},
    // while trial 2 or an index that lends nothing gives {1, 2, 3}.
    EXPECT_EQ(carried(), (std::set<int>{1, 2, kitSlotOf(2), p.slot}));

    // The next mission starts with the bought carbine and without the lent weapon.
    world->scenes().loadScene(game::shell::kPlaySceneIndex);
    // The frames let the requested scene come in. The kit is then looked up anew through
    // weapons(), so the checks read the new mission's weapons.
    frames(2);
    EXPECT_EQ(weapons().currentWeapon, kitSlotOf(2));
    EXPECT_EQ(carried(), (std::set<int>{1, 2, kitSlotOf(2)}));
    // Lending must not write a purchase: after trial 7 its row still reads 0. Index 2 reads as
    // owned because startWith bought it. The guard keeps indices such as 11 and -1 away from
    // weaponRow.
    if (game::arsenal::isPricedWeapon(p.tryGun)) {
        EXPECT_EQ(stored(game::arsenal::weaponRow(p.tryGun).key), p.tryGun == 2 ? kOwnedValue : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(TryGun, TrialSlot, ::testing::ValuesIn(trialCases()), caseName);

TEST_F(WeaponSelection, EnemiesDropTheCarbineTheShotgunAndTheScopedRifle) {
    startWith({}, {});
    std::vector<int> slots;
    for (const engine::Template& drop : game::scenes::makeGunDrops()) {
        // Each template is instantiated so that its pickup component can be asked for its slot.
        // The order counts too: indices 2, 5 and 3 give slots 3, 6 and 4.
        engine::GameObject& pickup = world->instantiate(drop);
        slots.push_back(pickup.getComponent<game::kit::KitPickup>()->weaponSlot);
    }
    EXPECT_EQ(slots, (std::vector<int>{kitSlotOf(2), kitSlotOf(5), kitSlotOf(3)}));
}

// The whole road: a weapon bought in the menu's store is carried and held in the mission.
class StoreToMission : public ::testing::Test {
protected:
    // Sixty frames make one second, which is how the waits below turn seconds into frame counts.
    static constexpr float kFrame = 1.0f / 60.0f;

    // The scenes are registered before one is loaded, and the cash is stored before the menu
    // starts. The one frame lets the menu's objects run before the first tap.
    StoreToMission() {
        game::scenes::registerGameScenes(world);
        world.store().setInt(game::shell::kCashKey, 5000);
        world.scenes().loadSceneNow(game::shell::kMenuSceneIndex);
        world.frames(1, kFrame);
    }
    // False when no object has that name, otherwise what the click reports. The named object must
    // carry a Button, since the component is used without a check.
    bool tap(const std::string& name) {
        engine::GameObject* object = world.find(name);
        return object && object->getComponent<engine::Button>()->click();
    }
    // From the main screen to the store of the first level.
    void openStore() {
        // A failed ASSERT in this helper returns from the helper only; the calling test is marked
        // as failed but goes on with its next line.
        ASSERT_TRUE(tap("menuPlay"));
        ASSERT_TRUE(tap("mode1"));
        // The level page appears only after the loading time. The cast drops a fraction of a
        // frame, and the two extra frames cover that and the switch itself.
        world.frames(static_cast<int>(game::shell::menuManager::kLoadingToLevels * 60) + 2, kFrame);
        ASSERT_TRUE(tap("mode1Levels[0]"));
        world.frames(1, kFrame);
        ASSERT_TRUE(engine::isShown(game::shell::menuManager::instance()->store));
        ASSERT_TRUE(game::arsenal::weaponStore::instance());
    }
    void waitForMission() {
        // Waits out the loading panel plus four frames for the scene change, then makes sure the
        // mission is really active before a test reads its kit.
        world.frames(static_cast<int>(game::shell::menuManager::kLoadingToPlay * 60) + 4, kFrame);
        ASSERT_EQ(world.scenes().activeScene().index, game::shell::kPlaySceneIndex);
    }
    // Valid only once a mission is running, because the search result is dereferenced at once.
    [[nodiscard]] game::kit::KitWeaponSet& weapons() const {
        return *world.findObjectOfType<game::kit::KitWeaponSet>();
    }

    TestWorld world;
};

TEST_F(StoreToMission, AWeaponBoughtInTheStoreIsCarriedAndHeldInTheMission) {
    openStore();
    // The store opens at index 0, so two steps reach the carbine at index 2. Its purchase uses up
    // the whole 5000 stored by the fixture.
    ASSERT_TRUE(tap("nextBtn"));
    ASSERT_TRUE(tap("nextBtn"));
    ASSERT_TRUE(tap("buyBtn"));
    EXPECT_EQ(world.store().getInt(game::shell::kCashKey), 0);
    ASSERT_TRUE(tap("startBtn"));
    waitForMission();
    EXPECT_TRUE(weapons().weapon(kitSlotOf(2))->haveWeapon);
    EXPECT_EQ(weapons().currentWeapon, kitSlotOf(2));
    // Being carried is not enough: the held weapon's object must also be active in the scene.
    EXPECT_TRUE(weapons().weapon(kitSlotOf(2))->gameObject().activeInHierarchy());
}

TEST_F(StoreToMission, AWatchedTrialOfTheSeventhWeaponIsHeldInTheMission) {
    openStore();
    for (int step = 0; step < 7; ++step)
        ASSERT_TRUE(tap("nextBtn"));
    // No start button is tapped here; the granted trial itself sets the mission loading.
    game::arsenal::weaponStore::instance()->tryGunOnVideo();
    waitForMission();
    EXPECT_TRUE(world.logged(game::arsenal::GunSelected::kTrialLine));
    EXPECT_EQ(weapons().currentWeapon, kitSlotOf(7));
    EXPECT_FALSE(game::shell::SharedState::of(world).IstryGun);
    EXPECT_EQ(world.store().getInt("carbineNewT"), 0);
}

// The trial through a real video: the gateway grants it a frame after the video is watched,
// and the mission starts with the weapon lent.
class TrialVideo : public StoreToMission {
protected:
    // The base class has the menu running by now. The ad needs half a second to load, and the
    // sixty frames at the end give it a full second, so a video is ready before a test asks for
    // one.
    explicit TrialVideo(engine::ViewerBehaviour viewer = engine::ViewerBehaviour::WatchToEnd,
                        float videoSeconds = 2.0f) {
        engine::SimulatedAdSettings quick;
        quick.loadDelaySeconds = 0.5f;
        quick.videoSeconds = videoSeconds;
        quick.viewer = viewer;
        quick.closeAfterSeconds = 1.0f;
        services().rewardedVideos = std::make_unique<engine::SimulatedRewardedAdNetwork>(world, quick);
        game::scenes::addAdsManager(world);
        world.frames(60, kFrame);
    }
    // The network was built with a reference to the world, so it is released here, while the base
    // class's world still exists.
    ~TrialVideo() override { services().rewardedVideos.reset(); }
    game::shell::GameServices& services() { return game::shell::GameServices::of(world); }

    // Asks for a trial of the seventh weapon, an earlier trial's weapon still stored.
    void askForTrial() {
        // The old index 4 tells two mistakes apart: lending from a leftover index would show in
        // slot 5, lending the refused weapon in slot 8.
        world.store().setInt(game::arsenal::kTryGunKey, 4);
        openStore();
        for (int step = 0; step < 7; ++step)
            ASSERT_TRUE(tap("nextBtn"));
        ASSERT_TRUE(tap("tryGun"));
        ASSERT_TRUE(services().videoShowing());
    }
    void waitForVideo() {
        // Three seconds outlast both the two second video and the viewer who closes it after one.
        // The twelve second video needs its own wait.
        world.frames(3 * 60, kFrame);
        ASSERT_FALSE(services().videoShowing());
    }
    // Back on the level page, the first level's button opens the store and its start button
    // the mission.
    void startAgain() {
        ASSERT_TRUE(tap("mode1Levels[0]"));
        world.frames(1, kFrame);
        ASSERT_TRUE(tap("startBtn"));
        waitForMission();
    }
    // Neither the earlier index 4 nor the requested index 7 may be carried, and the held weapon is
    // the stored choice, index 1 in slot 2.
    void expectNothingLent() {
        // Stepping to the seventh weapon passed the second starting weapon, which it equipped.
        EXPECT_EQ(weapons().currentWeapon, kitSlotOf(1));
        EXPECT_FALSE(weapons().weapon(kitSlotOf(4))->haveWeapon);
        EXPECT_FALSE(weapons().weapon(kitSlotOf(7))->haveWeapon);
    }
};

TEST_F(TrialVideo, WatchedToItsEndItStartsTheMissionWithTheWeaponLent) {
    askForTrial();
    waitForVideo();
    // The video's end starts the mission by itself, so nothing is tapped between the two waits.
    waitForMission();
    EXPECT_EQ(weapons().currentWeapon, kitSlotOf(7));
    // The new request has replaced the earlier index 4.
    EXPECT_EQ(world.store().getInt(game::arsenal::kTryGunKey), 7);
}

// Leaving the store while the video plays: the start is lost, the promised weapon is not.
// It is lent at the next start, and only then.
struct Leaving {
    std::string name;
    // Runs while the video is showing and must leave the store closed within the next frame.
    std::function<void(TestWorld&)> leave;
};

class TrialVideoStoreLeft : public TrialVideo, public ::testing::WithParamInterface<Leaving> {};

// The reward and the start are separate: the reward outlives the closed store, while the start
// does not. The next start uses the reward up, so a further mission has to fall back to the
// equipped weapon.
TEST_P(TrialVideoStoreLeft, LendsTheChosenWeaponAtTheNextStartOnly) {
    askForTrial();
    GetParam().leave(world);
    world.frames(1, kFrame);
    ASSERT_FALSE(engine::isShown(game::shell::menuManager::instance()->store));
    waitForVideo();
    // The video has ended and the menu is still active, so the grant did not pull the player into
    // a mission after leaving the store.
    EXPECT_EQ(world.scenes().activeScene().index, game::shell::kMenuSceneIndex);
    startAgain();
    EXPECT_EQ(weapons().currentWeapon, kitSlotOf(7));
    EXPECT_FALSE(weapons().weapon(kitSlotOf(4))->haveWeapon);

    // A second load without a new video shows that the weapon was lent once only.
    world.scenes().loadScene(game::shell::kPlaySceneIndex);
    world.frames(2, kFrame);
    expectNothingLent();
}

INSTANTIATE_TEST_SUITE_P(Ways, TrialVideoStoreLeft,
                         ::testing::Values(Leaving{"BackKey",
                                                   [](TestWorld& w) {
                                                       // The key is down for exactly one frame and then
                                                       // released, so later frames don't see it held and go
                                                       // back further.
                                                       w.input().setKey("Escape", true);
                                                       w.frames(1);
                                                       w.input().setKey("Escape", false);
                                                   }},
                                           Leaving{"BackToLevels",
                                                   [](TestWorld&) {
                                                       game::shell::menuManager::instance()->backtoLevels();
                                                   }}),
                         caseName);

// A mission started before a video longer than the loading panel has ended has earned
// nothing yet, and the video's end in the mission lends nothing later.
class LongTrialVideo : public TrialVideo {
protected:
    // Twelve seconds must outlast the loading wait, so that the mission begins with the video
    // still on screen.
    LongTrialVideo() : TrialVideo(engine::ViewerBehaviour::WatchToEnd, 12.0f) {}
};

TEST_F(LongTrialVideo, AMissionStartedWhileTheVideoPlaysLendsNothing) {
    askForTrial();
    // Starts the mission directly, without waiting for the video to grant anything.
    game::shell::menuManager::instance()->startToLoading();
    waitForMission();
    ASSERT_TRUE(services().videoShowing());
    expectNothingLent();
    // Five more seconds, added to the loading wait, carry the clock past the end of the twelve
    // second video.
    world.frames(5 * 60, kFrame);
    ASSERT_FALSE(services().videoShowing());
    // The late end must not set the flag, or the mission loaded next would lend the weapon.
    EXPECT_FALSE(game::shell::SharedState::of(world).IstryGun);
    world.scenes().loadScene(game::shell::kPlaySceneIndex);
    world.frames(2, kFrame);
    expectNothingLent();
}

class SkippedTrialVideo : public TrialVideo {
protected:
    // The viewer closes the video after one second of its two, so no reward is earned.
    SkippedTrialVideo() : TrialVideo(engine::ViewerBehaviour::CloseEarly) {}
};

// With the store left and the video cut short, the next start finds a stored trial index but no
// flag, and so lends nothing.
TEST_F(SkippedTrialVideo, WithTheStoreLeftLendsNothingAtTheNextStart) {
    askForTrial();
    game::shell::menuManager::instance()->backtoLevels();
    waitForVideo();
    EXPECT_FALSE(game::shell::SharedState::of(world).IstryGun);
    startAgain();
    expectNothingLent();
}

}  // namespace
}  // namespace outpost::testing
