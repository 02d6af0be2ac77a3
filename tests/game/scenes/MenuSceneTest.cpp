// The main menu through the menu scene: first-frame defaults, the unlock display, the scroll
// to the furthest level and its highlight, paging, the back key, the level buttons and the way
// to the store and into the play scene.

#include "game/scenes/MenuScene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/QuitDialog.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/menuManager.hpp"
#include "game/shell/selectLevel.hpp"
#include "support/CaseNames.hpp"
#include "support/FakeAnalytics.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::scenes {
namespace {

using engine::GameObject;
using engine::World;
using testing::TestWorld;

// A power of two is exact in binary, so adding up many frames brings no rounding error into the
// timed checks.
constexpr float kFrame = 1.0f / 64.0f;

// Builds the real menu scene in a test world and gives the tests short ways to its parts. Tests
// put values into the store first, then call start(), because the menu reads the store as it
// starts.
class Menu : public ::testing::Test {
protected:
    Menu() {
        scenes::registerMenuScene(world);
        world.scenes().registerScene(shell::kPlaySceneIndex, std::string(shell::kPlaySceneName),
                                     [](World& w) { w.createObject("play"); });
        // The services take ownership of the recorder, so the plain pointer has to be taken before
        // the move. It stays usable while the services keep that recorder.
        auto recorder = std::make_unique<testing::FakeAnalytics>();
        analytics = recorder.get();
        shell::GameServices::of(world).analytics = std::move(recorder);
    }

    // Loads the scene at once and runs one frame, so the menu's first-frame work is done on
    // return. A second call makes a new visit with the same store, and references to the earlier
    // menu must not be used after it.
    void start() {
        world.scenes().loadSceneNow(shell::kMenuSceneIndex);
        world.runFrame(kFrame);
    }
    // Looked up on each call, so it finds the menu of the latest start. It needs a loaded menu
    // scene, as the result is dereferenced.
    [[nodiscard]] shell::menuManager& menu() { return *world.findObjectOfType<shell::menuManager>(); }
    [[nodiscard]] bool shown(const shell::menuManager::Object& object) { return engine::isShown(object); }
    [[nodiscard]] int modeNo() { return shell::SharedState::of(world).modeNo; }
    // Modes count from 1, and any number other than 1 or 2 gives the buttons of mode 3. The two
    // helpers below choose in the same way.
    [[nodiscard]] static shell::menuManager::LevelButtons& buttonsOf(shell::menuManager& m, int mode) {
        return mode == 1 ? m.mode1Levels : mode == 2 ? m.mode2Levels : m.mode3Levels;
    }
    [[nodiscard]] static engine::Scrollbar& scrollBarOf(shell::menuManager& m, int mode) {
        return *(mode == 1 ? m.scrollBar1 : mode == 2 ? m.scrollBar2 : m.scrollBar3);
    }
    // The flag's suffix runs one behind the mode: autolevelMod1 belongs to mode 2 and
    // autolevelMod2 to mode 3.
    [[nodiscard]] static bool& autoFlagOf(shell::menuManager& m, int mode) {
        return mode == 1 ? m.autolevelMod : mode == 2 ? m.autolevelMod1 : m.autolevelMod2;
    }
    // Parts are reached by child index, so the tests depend on the order in which the scene adds
    // the children.
    [[nodiscard]] static GameObject& partOf(GameObject& object, int index) {
        return object.transform().child(index).gameObject();
    }
    [[nodiscard]] static GameObject& partOf(const shell::menuManager::Object& object, int index) {
        return partOf(*object, index);
    }
    // Child 1 of a mode's page holds the groups of level buttons; children 2 and 3 are the next
    // and previous buttons.
    [[nodiscard]] static GameObject& group(shell::menuManager& m, int mode, int index) {
        return partOf(m.modes[static_cast<std::size_t>(mode - 1)], 1).transform().child(index).gameObject();
    }
    [[nodiscard]] static engine::Button& pagingButton(shell::menuManager& m, int mode, int child) {
        return *partOf(m.modes[static_cast<std::size_t>(mode - 1)], child).getComponent<engine::Button>();
    }
    // The buttons whose highlight is on.
    [[nodiscard]] static std::vector<int> highlighted(shell::menuManager& m, int mode) {
        std::vector<int> on;
        for (int j = 0; j < shell::menuManager::kLevelsPerMode; ++j) {
            // Child 4 of a level button is its highlight and child 3 its lock. The result holds
            // indices from 0, so level 1 appears as 0.
            if (partOf(buttonsOf(m, mode)[static_cast<std::size_t>(j)], 4).activeSelf()) on.push_back(j);
        }
        return on;
    }

    // A number outside 1 to 3 chooses nothing.
    void chooseMode(int mode) {
        if (mode == 1) menu().mode1();
        if (mode == 2) menu().mode2();
        if (mode == 3) menu().mode3();
    }
    // Chooses the mode and waits out the loading panel.
    void openMode(int mode) {
        chooseMode(mode);
        // The two extra frames carry the clock past the moment the delayed call is due, so the
        // page is open on return.
        world.runFor(shell::menuManager::kLoadingToLevels + 2 * kFrame, kFrame);
    }
    // The key is released for a frame of its own, so that the next call is a new press and not the
    // same one held down.
    void pressBack() {
        world.input().setKey("Escape", true);
        world.runFrame(kFrame);
        world.input().setKey("Escape", false);
        world.runFrame(kFrame);
    }
    bool tap(std::string_view name) {
        GameObject* object = world.find(name);
        // False means that no object of that name was found or that the click was refused. A name
        // that is found must belong to an object with a button, as the component is used
        // unchecked.
        return object && object->getComponent<engine::Button>()->click();
    }
    // Two frames beyond the animation let its delayed end run, which hides the old group and frees
    // the buttons.
    void waitAnimation() { world.runFor(shell::menuManager::kPageAnimation + 2 * kFrame, kFrame); }

    TestWorld world;
    testing::FakeAnalytics* analytics = nullptr;
};

TEST_F(Menu, FirstRunWritesTheDefaultsAndLeavesOnlyTheFirstLevelOfEachModePlayable) {
    start();
    for (const char* key : {"cutscene", "mode1levels", "mode2levels", "mode3levels", "IsSoundOn"}) {
        EXPECT_EQ(world.store().getInt(key), 1) << key;
    }
    EXPECT_EQ(world.store().getInt("cash"), 100);
    // The return flag is not among the defaults: it must stay absent until something asks for the
    // mode screen.
    EXPECT_FALSE(world.store().hasKey("nextLevel"));
    EXPECT_EQ(shell::menuManager::instance().get(), &menu());
    EXPECT_TRUE(shown(menu().menuscreen));
    EXPECT_FALSE(shown(menu().modescreen));
    EXPECT_FALSE(shown(menu().guns));
    EXPECT_FLOAT_EQ(world.media().listenerVolume, 1.0f);
    for (int mode = 1; mode <= 3; ++mode) {
        for (int j = 0; j < shell::menuManager::kLevelsPerMode; ++j) {
            const shell::menuManager::Object& button = buttonsOf(menu(), mode)[static_cast<std::size_t>(j)];
            EXPECT_EQ(button->getComponent<engine::Button>()->interactable, j == 0) << mode << "/" << j;
            // The lock is the opposite of the button's state, so with a counter of 1 index 0 is
            // open and 1 to 19 are locked.
            EXPECT_EQ(partOf(button, 3).activeSelf(), j != 0) << mode << "/" << j;
        }
    }
    for (const auto& label : menu().cashTexts)
        EXPECT_EQ(label->text, "100");

    // Opening mode 1 leaves the list at its top and highlights the first level.
    openMode(1);
    // The first level lies in the top band of the list, so the scroll value is 0.
    EXPECT_FLOAT_EQ(menu().scrollBar1->value(), 0.0f);
    EXPECT_EQ(highlighted(menu(), 1), std::vector<int>{0});
}

TEST_F(Menu, StoredValuesAreKeptAndStoredSilenceIsHeard) {
    world.store().setInt("cash", 2500);
    world.store().setInt("IsSoundOn", 0);
    world.store().setInt("mode2levels", 4);
    // The cutscene flag is the exception here: each start sets it to 1 again, while the other
    // three values are kept.
    world.store().setInt("cutscene", 0);
    start();
    EXPECT_EQ(world.store().getInt("cash"), 2500);
    EXPECT_EQ(world.store().getInt("IsSoundOn"), 0);
    EXPECT_EQ(world.store().getInt("mode2levels"), 4);
    EXPECT_EQ(world.store().getInt("cutscene"), 1);
    EXPECT_FLOAT_EQ(world.media().listenerVolume, 0.0f);
    // The cash labels follow the store while the menu runs, so one frame is enough to show the new
    // amount.
    world.store().setInt("cash", 2600);
    world.runFrame(kFrame);
    EXPECT_EQ(menu().cashTexts[3]->text, "2600");
}

// Each start is a fresh visit, whatever the last scene left behind.
TEST_F(Menu, EveryStartRestoresTheClockTheCurrentLevelsAndTheLevelRecord) {
    shell::SharedState& state = shell::SharedState::of(world);
    state.modeNo = 3;
    // Everything is set to values a start must change, except the mode: that one is expected to
    // survive as 3.
    state.currentlevel = state.currentlevel1 = state.currentlevel2 = 17;
    state.isAdforCash = state.IstryGun = true;
    shell::selectLevel& record = *state.gameObject().getComponent<shell::selectLevel>();
    // The row of level 58 fills the record, so that the comparison below cannot pass on a record
    // that was never touched.
    ASSERT_TRUE(record.takeRow(58));
    world.time().timeScale = 0.0f;
    start();
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(state.modeNo, 3);
    EXPECT_EQ(state.currentlevel, 1);
    EXPECT_EQ(state.currentlevel1, 1);
    EXPECT_EQ(state.currentlevel2, 1);
    EXPECT_FALSE(state.isAdforCash);
    EXPECT_FALSE(state.IstryGun);
    // A newly added record carries the defaults, so the test compares against it and need not
    // repeat the numbers.
    const shell::selectLevel& fresh = world.createObject("fresh").addComponent<shell::selectLevel>();
    EXPECT_EQ(record.npctoSpawn, fresh.npctoSpawn);
    EXPECT_EQ(record.activeNpc, fresh.activeNpc);
    EXPECT_EQ(record.selectedLevel, fresh.selectedLevel);
    EXPECT_EQ(record.HuntPlayer, fresh.HuntPlayer);
    EXPECT_EQ(record.powerOfEnemies, fresh.powerOfEnemies);
    EXPECT_EQ(record.healthPickup, fresh.healthPickup);
    EXPECT_EQ(record.gunPickup, fresh.gunPickup);
    EXPECT_EQ(record.ammoPickup, fresh.ammoPickup);
    EXPECT_EQ(record.TimeofLevel, fresh.TimeofLevel);
}

// A stored counter and the number of levels it makes playable, the same for all three modes.
struct Unlock {
    const char* name;
    int stored;
    int playable;
};

class MenuByStoredCounter : public Menu, public ::testing::WithParamInterface<Unlock> {};

TEST_P(MenuByStoredCounter, ShowsLevelsUpToTheCounterHeldInsideTheTwentyButtons) {
    for (int mode = 1; mode <= 3; ++mode)
        world.store().setInt(shell::modeLevelsKey(mode), GetParam().stored);
    // The counters are written before the start, which sets the locks from them.
    start();
    for (int mode = 1; mode <= 3; ++mode) {
        EXPECT_EQ(menu().unlockedLevels(mode), GetParam().playable);
        for (int j = 0; j < shell::menuManager::kLevelsPerMode; ++j) {
            const shell::menuManager::Object& button = buttonsOf(menu(), mode)[static_cast<std::size_t>(j)];
            // Indices run from 0, so a counter of 7 opens the buttons 0 to 6 and locks 7 to 19.
            const bool playable = j < GetParam().playable;
            EXPECT_EQ(button->getComponent<engine::Button>()->interactable, playable) << mode << "/" << j;
            EXPECT_EQ(partOf(button, 3).activeSelf(), !playable) << mode << "/" << j;
        }
    }
}

// The counter is held between 1 and 20: -3 and 0 still leave one level, and 25 and the huge value
// open no more than twenty.
INSTANTIATE_TEST_SUITE_P(Counters, MenuByStoredCounter,
                         ::testing::Values(Unlock{"Negative", -3, 1}, Unlock{"Zero", 0, 1}, Unlock{"One", 1, 1},
                                           Unlock{"Seven", 7, 7}, Unlock{"Twenty", 20, 20},
                                           Unlock{"TwentyFive", 25, 20}, Unlock{"Huge", 1 << 30, 20}),
                         testing::caseName);

// What opening a mode does for a stored counter: the scroll value, whether the automatic scroll is
// still armed afterwards, and the index of the one highlighted button.
struct Scroll {
    int mode;
    int stored;
    float value;
    bool autoAfter;
    int highlight;
};

// Test names may hold only letters, digits and underscores, so a minus sign is spelled out: mode 1
// with -2 becomes Mode1CounterMinus2.
std::string scrollCase(const ::testing::TestParamInfo<Scroll>& info) {
    const std::string stored =
        info.param.stored < 0 ? "Minus" + std::to_string(-info.param.stored) : std::to_string(info.param.stored);
    return "Mode" + std::to_string(info.param.mode) + "Counter" + stored;
}

std::vector<Scroll> scrollCases() {
    // One stored counter and its result, without the mode, as the three modes behave alike.
    struct Band {
        int stored;
        float value;
        bool autoAfter;
        int highlight;
    };
    // The list scrolls in bands of four levels, and both ends of each band are listed: 5 and 8
    // share a value and 9 begins the next. Counters of 0 and -2 act like 1, and 21 acts like 20.
    const Band bands[] = {{1, 0.0f, true, 0},          {4, 0.0f, true, 3},          {5, 0.2343247f, false, 4},
                          {8, 0.2343247f, false, 7},   {9, 0.4800892f, false, 8},   {12, 0.4800892f, false, 11},
                          {13, 0.7258537f, false, 12}, {16, 0.7258537f, false, 15}, {17, 0.9716182f, false, 16},
                          {20, 0.9716182f, false, 19}, {0, 0.0f, true, 0},          {-2, 0.0f, true, 0},
                          {21, 0.9716182f, false, 19}};
    std::vector<Scroll> cases;
    // Thirteen rows for each of three modes make 39 cases.
    for (int mode = 1; mode <= 3; ++mode) {
        for (const Band& band : bands)
            cases.push_back({mode, band.stored, band.value, band.autoAfter, band.highlight});
    }
    return cases;
}

class MenuScroll : public Menu, public ::testing::WithParamInterface<Scroll> {};

TEST_P(MenuScroll, OpeningTheModeScrollsToTheFurthestLevelAndHighlightsIt) {
    const Scroll& row = GetParam();
    world.store().setInt(shell::modeLevelsKey(row.mode), row.stored);
    start();
    openMode(row.mode);
    shell::menuManager& m = menu();
    EXPECT_TRUE(shown(m.modes[static_cast<std::size_t>(row.mode - 1)]));
    EXPECT_FLOAT_EQ(scrollBarOf(m, row.mode).value(), row.value);
    // The flag is cleared only when there was somewhere to scroll to. In the first band, levels 1
    // to 4, it stays set.
    EXPECT_EQ(autoFlagOf(m, row.mode), row.autoAfter);
    EXPECT_EQ(highlighted(m, row.mode), std::vector<int>{row.highlight});

    // Once scrolled, the same visit leaves the list where the player puts it.
    scrollBarOf(m, row.mode).setValue(0.5f);
    // All three are called because each clears the highlights of one mode and the row can be of
    // any mode.
    m.hideGlow();
    m.hideGlow1();
    m.hideGlow2();
    EXPECT_TRUE(highlighted(m, row.mode).empty());
    m.backtoModes();
    // The way back also passes through the loading panel, which has to finish before a mode is
    // chosen again.
    world.runFor(shell::menuManager::kLoadingToLevels + 2 * kFrame, kFrame);
    openMode(row.mode);
    // With a counter of 9 the flag is cleared, so the bar stays at 0.5. With 4 it is still set,
    // and reopening moves the bar back to 0.
    EXPECT_FLOAT_EQ(scrollBarOf(m, row.mode).value(), row.autoAfter ? row.value : 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Bands, MenuScroll, ::testing::ValuesIn(scrollCases()), scrollCase);

// The mode chosen and the analytics event expected for it.
struct ModeChoice {
    const char* name;
    int mode;
    const char* event;
};

class MenuModeChoice : public Menu, public ::testing::WithParamInterface<ModeChoice> {};

TEST_P(MenuModeChoice, ShowsTheLoadingPanelReportsTheModeAndOpensOnlyItsPage) {
    start();
    menu().menuPlay();
    EXPECT_TRUE(shown(menu().modescreen));
    EXPECT_FALSE(shown(menu().menuscreen));
    EXPECT_TRUE(partOf(partOf(partOf(menu().modescreen, 0), 0), 0).getComponent<engine::Image>()->enabled());
    chooseMode(GetParam().mode);
    // The whole list is compared, so a second event would fail the test as well as a wrong one.
    EXPECT_EQ(analytics->events, std::vector<std::string>{GetParam().event});
    EXPECT_EQ(modeNo(), GetParam().mode);
    EXPECT_TRUE(menu().startNow->interactable);
    EXPECT_TRUE(shown(menu().loading));
    EXPECT_FALSE(shown(menu().modescreen));
    // The delay is checked from both sides: the panel is still up a tenth of a second before its
    // end and gone two frames after it.
    world.runFor(shell::menuManager::kLoadingToLevels - 0.1, kFrame);
    EXPECT_TRUE(shown(menu().loading));
    world.runFor(0.1 + 2 * kFrame, kFrame);
    EXPECT_FALSE(shown(menu().loading));
    for (int mode = 1; mode <= 3; ++mode) {
        EXPECT_EQ(shown(menu().modes[static_cast<std::size_t>(mode - 1)]), mode == GetParam().mode);
    }
    // Of the three choices only mode 2 writes this line to the log.
    EXPECT_EQ(world.logged("automod is: True"), GetParam().mode == 2);
}

// Modes 2 and 3 report each other's name.
INSTANTIATE_TEST_SUITE_P(Modes, MenuModeChoice,
                         ::testing::Values(ModeChoice{"Mode1", 1, "mode_1_level_screen"},
                                           ModeChoice{"Mode2", 2, "mode_3_level_screen"},
                                           ModeChoice{"Mode3", 3, "mode_2_level_screen"}),
                         testing::caseName);

// The parameter is the mode. The walk covers all five groups in both directions, then tries one
// step past each end.
class MenuPaging : public Menu, public ::testing::WithParamInterface<int> {};

TEST_P(MenuPaging, PagesForwardToTheLastGroupAndBackToTheFirst) {
    const int mode = GetParam();
    start();
    openMode(mode);
    shell::menuManager& m = menu();
    auto pageIndex = [&] { return mode == 1 ? m.a : mode == 2 ? m.b : m.c; };
    // Expects the two paging buttons to be shown as given. They are locked and freed together, so
    // one value covers both.
    auto expectButtons = [&](bool next, bool previous, bool interactable) {
        EXPECT_EQ(partOf(m.modes[static_cast<std::size_t>(mode - 1)], 2).activeSelf(), next);
        EXPECT_EQ(partOf(m.modes[static_cast<std::size_t>(mode - 1)], 3).activeSelf(), previous);
        EXPECT_EQ(pagingButton(m, mode, 2).interactable, interactable);
        EXPECT_EQ(pagingButton(m, mode, 3).interactable, interactable);
    };
    // Four steps lead from group 0 to group 4. During each step the old group stays active, as it
    // is still playing its hide animation, and it is switched off only at the end.
    for (int p = 1; p <= 4; ++p) {
        m.levelsNext();
        EXPECT_EQ(pageIndex(), p);
        EXPECT_TRUE(group(m, mode, p).activeSelf());
        EXPECT_EQ(group(m, mode, p).getComponent<engine::Animator>()->currentState(), "showAnim");
        EXPECT_EQ(group(m, mode, p - 1).getComponent<engine::Animator>()->currentState(), "hideAnim");
        EXPECT_TRUE(group(m, mode, p - 1).activeSelf());
        // Visibility changes at once, but the buttons stay locked until the animation ends. At the
        // last group the next button disappears.
        expectButtons(p < 4, true, false);
        waitAnimation();
        EXPECT_FALSE(group(m, mode, p - 1).activeSelf());
        expectButtons(p < 4, true, true);
    }
    // There is no sixth group, so another step leaves the position at 4.
    m.levelsNext();
    EXPECT_EQ(pageIndex(), 4);
    for (int p = 3; p >= 0; --p) {
        m.levelsBack();
        EXPECT_EQ(pageIndex(), p);
        EXPECT_EQ(group(m, mode, p).getComponent<engine::Animator>()->currentState(), "showAnim2");
        EXPECT_EQ(group(m, mode, p + 1).getComponent<engine::Animator>()->currentState(), "hideAnim2");
        // The previous button disappears as soon as the first group is chosen, before the
        // animation has ended.
        expectButtons(true, p > 0, false);
        waitAnimation();
        EXPECT_FALSE(group(m, mode, p + 1).activeSelf());
        EXPECT_TRUE(group(m, mode, p).activeSelf());
        // Only the first mode's page switches the animator of the group it lands on off.
        EXPECT_EQ(group(m, mode, p).getComponent<engine::Animator>()->enabled(), mode != 1);
        expectButtons(true, p > 0, true);
    }
    m.levelsBack();
    EXPECT_EQ(pageIndex(), 0);

    m.levelsNext();
    m.levelsNext();
    waitAnimation();
    // The reset returns straight to the first group, with no animation to wait for and with the
    // buttons usable.
    m.resetLevels();
    EXPECT_EQ(m.a + m.b + m.c, 0);
    for (int g = 0; g < shell::menuManager::kPageGroups; ++g)
        EXPECT_EQ(group(m, mode, g).activeSelf(), g == 0);
    // After a reset the first group's animator is off in every mode, whereas paging back to it
    // switches it off in mode 1 only.
    EXPECT_FALSE(group(m, mode, 0).getComponent<engine::Animator>()->enabled());
    expectButtons(true, false, true);
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuPaging, ::testing::Values(1, 2, 3));

TEST_F(Menu, PagingWithNoPageShownDoesNothing) {
    start();
    menu().levelsNext();
    menu().levelsBack();
    EXPECT_EQ(menu().a + menu().b + menu().c, 0);
    // No delayed hide may be left waiting either, as it would act on a page opened later.
    EXPECT_FALSE(menu().isInvoking(&shell::menuManager::hideLevels));
}

// Whether the page is left during a step forward or during a step back.
struct Leaving {
    const char* name;
    bool forward;
};

class MenuBackDuringAnimation : public Menu, public ::testing::WithParamInterface<Leaving> {};

TEST_P(MenuBackDuringAnimation, LeavesThePagingButtonsUsable) {
    start();
    menu().menuPlay();
    openMode(2);
    shell::menuManager& m = menu();
    m.levelsNext();
    if (!GetParam().forward) {
        // The step forward has to finish first, or the step back would be refused or cut short by
        // its animation.
        waitAnimation();
        m.levelsBack();
    }
    // The test means something only if the buttons are locked at the moment the page is left.
    ASSERT_FALSE(pagingButton(m, 2, 2).interactable);
    pressBack();
    EXPECT_TRUE(shown(m.loading));
    world.runFor(shell::menuManager::kLoadingToLevels + 2 * kFrame, kFrame);
    EXPECT_TRUE(shown(m.modescreen));
    openMode(2);
    EXPECT_TRUE(pagingButton(m, 2, 2).interactable);
    EXPECT_TRUE(pagingButton(m, 2, 3).interactable);
    // The group the animation left is hidden, as at its end.
    EXPECT_FALSE(group(m, 2, GetParam().forward ? 0 : 1).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Directions, MenuBackDuringAnimation,
                         ::testing::Values(Leaving{"Forward", true}, Leaving{"Back", false}), testing::caseName);

// One long walk in a single visit, so each part starts from the screen the part before it left.
TEST_F(Menu, TheBackKeyWalksBackOneScreenAtATime) {
    // Nine levels put mode 1 in the third scroll band, which the check at the very end relies on.
    world.store().setInt("mode1levels", 9);
    start();
    shell::menuManager& m = menu();

    // The main screen opens the quit dialog, and the key closes it again.
    pressBack();
    EXPECT_TRUE(m.quitDialog->isOpen());
    EXPECT_FALSE(shown(m.menuscreen));
    pressBack();
    EXPECT_FALSE(m.quitDialog->isOpen());
    EXPECT_TRUE(shown(m.menuscreen));

    // The settings panel closes back to the main screen, and the key opens no dialog over it.
    m.settingsPanel->setting_panel();
    pressBack();
    EXPECT_FALSE(shown(m.settingsPanel->settingPanel));
    EXPECT_TRUE(shown(m.menuscreen));
    EXPECT_FALSE(m.quitDialog->isOpen());

    // The mode screen goes back to the main screen in its grey light.
    m.menuPlay();
    pressBack();
    EXPECT_TRUE(shown(m.menuscreen));
    EXPECT_FALSE(shown(m.modescreen));
    // The light is 130 of 255 in each colour channel, about 0.51.
    const float grey = 130.0f / 255.0f;
    EXPECT_EQ(world.media().renderSettings.ambientLight, (engine::Color{grey, grey, grey, 1.0f}));
    EXPECT_FLOAT_EQ(grey, 0.50980395f);

    // The level page goes back to the mode screen through the loading panel.
    m.menuPlay();
    openMode(1);
    // The button is shown by hand so that there is something to hide on the way back.
    engine::setShown(m.mode1Next, true);
    pressBack();
    EXPECT_TRUE(shown(m.loading));
    EXPECT_FALSE(shown(m.modes[0]));
    // The mode is still 1 while the loading panel is up and becomes 0 only when the mode screen
    // opens.
    EXPECT_EQ(modeNo(), 1);
    world.runFor(shell::menuManager::kLoadingToLevels + 2 * kFrame, kFrame);
    EXPECT_TRUE(shown(m.modescreen));
    EXPECT_FALSE(shown(m.loading));
    EXPECT_EQ(modeNo(), 0);
    EXPECT_FALSE(m.startNow->interactable);
    EXPECT_FALSE(shown(m.mode1Next));

    // The store goes back to the level page and scrolls it, though the first visit cleared the
    // auto-scroll.
    openMode(1);
    ASSERT_FALSE(m.autolevelMod);
    // The bar is put back to the top, so the value at the end can only come from a new scroll.
    m.scrollBar1->setValue(0.0f);
    m.levelToStore();
    EXPECT_EQ(analytics->events.back(), "store_screen");
    EXPECT_TRUE(shown(m.store));
    EXPECT_TRUE(shown(m.guns));
    EXPECT_FALSE(shown(m.modes[0]));
    pressBack();
    EXPECT_FALSE(shown(m.store));
    EXPECT_FALSE(shown(m.guns));
    EXPECT_TRUE(shown(m.modes[0]));
    // Level 9 lies in the band from 9 to 12, whose value is 0.4800892.
    EXPECT_FLOAT_EQ(m.scrollBar1->value(), 0.4800892f);
}

TEST_F(Menu, TheBackKeyOnTheMainScreenWithoutAQuitDialogDoesNothing) {
    start();
    // Dropping the reference leaves the key with nothing to open, and it must not fall through to
    // another screen.
    menu().quitDialog.reset();
    pressBack();
    EXPECT_TRUE(shown(menu().menuscreen));
    EXPECT_FALSE(shown(menu().modescreen));
    EXPECT_FALSE(shown(menu().loading));
}

TEST_F(Menu, TheStartButtonLoadsThePlaySceneEightSecondsLater) {
    start();
    openMode(1);
    menu().levelToStore();
    menu().startToLoading();
    EXPECT_TRUE(shown(menu().loading));
    EXPECT_FALSE(shown(menu().store));
    // This way into the loading panel has its own tip, which is not among those drawn for the
    // modes.
    EXPECT_EQ(menu().tips->text, "Use Zoom Option to Kill the Enemies");
    // Just before the delay has passed the menu is still the active scene; a tenth of a second and
    // three frames later it is not.
    world.runFor(shell::menuManager::kLoadingToPlay - 0.1, kFrame);
    EXPECT_EQ(world.scenes().activeScene().index, shell::kMenuSceneIndex);
    world.runFor(0.1 + 3 * kFrame, kFrame);
    EXPECT_EQ(world.scenes().activeScene().index, shell::kPlaySceneIndex);
}

TEST_F(Menu, TipsAreOneOfTheTwoOrTheOneBefore) {
    start();
    for (int visit = 0; visit < 20; ++visit) {
        // A known text is set first because a draw may leave the tip as it was, and that result
        // has to be recognisable.
        menu().tips->text = "before";
        menu().mode1();
        const std::string tip = menu().tips->text;
        EXPECT_TRUE(tip == "before" || tip == "Try To Hit On Head To Get Max Points" ||
                    tip == "Use Enemies Pickup Guns & Health")
            << tip;
        // Each choice starts a delayed opening of the page; cancelling it keeps the twenty visits
        // from piling up.
        menu().cancelInvoke();
    }
}

// The stored mode and the child of the mode screen that must be animated, where -1 matches no
// child.
struct HomeReturn {
    const char* name;
    int modeAnim;
    int animatedEntry;
};

class MenuAfterHome : public Menu, public ::testing::WithParamInterface<HomeReturn> {};

TEST_P(MenuAfterHome, OpensTheModeScreenWithThePlayedModeAnimated) {
    // Both values must be stored before the start. The first asks for the mode screen and is
    // cleared when used, which is why the second start shows the main screen.
    world.store().setInt("nextLevel", 1);
    world.store().setInt("modeAnim", GetParam().modeAnim);
    start();
    EXPECT_EQ(world.store().getInt("nextLevel"), 0);
    EXPECT_FALSE(shown(menu().menuscreen));
    EXPECT_TRUE(shown(menu().modescreen));
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(partOf(partOf(menu().modescreen, 0), entry).getComponent<engine::Animator>()->enabled(),
                  entry == GetParam().animatedEntry)
            << entry;
    }

    // The next start shows the main screen again.
    start();
    EXPECT_TRUE(shown(menu().menuscreen));
    EXPECT_FALSE(shown(menu().modescreen));
}

// Children are not in mode order: 1 animates child 2, 2 animates child 0 and 3 animates child 1. A
// stored 0 or 7 animates none.
INSTANTIATE_TEST_SUITE_P(Modes, MenuAfterHome,
                         ::testing::Values(HomeReturn{"None", 0, -1}, HomeReturn{"Mode1", 1, 2},
                                           HomeReturn{"Mode2", 2, 0}, HomeReturn{"Mode3", 3, 1},
                                           HomeReturn{"Unknown", 7, -1}),
                         testing::caseName);

// A mode and its stored counter, which is also the number within the mode of the level to pick.
struct LevelPick {
    const char* name;
    int mode;
    int unlocked;
};

class MenuLevelPick : public Menu, public ::testing::WithParamInterface<LevelPick> {};

// The furthest level is picked the way a player does: paging to its group and tapping it.
TEST_P(MenuLevelPick, TappingALevelFillsTheRecordLightsItAndOpensTheStore) {
    const LevelPick& pick = GetParam();
    world.store().setInt(shell::modeLevelsKey(pick.mode), pick.unlocked);
    start();
    openMode(pick.mode);
    shell::menuManager& m = menu();
    const int index = pick.unlocked - 1;
    // A group holds four buttons, so index 8 needs two steps and index 19 needs four. Each
    // animation has to end before the next tap, as the buttons are locked until then.
    for (int g = 0; g < index / 4; ++g) {
        ASSERT_TRUE(tap("levelsNext"));
        waitAnimation();
    }
    const std::string field = "mode" + std::to_string(pick.mode) + "Levels";
    ASSERT_TRUE(tap(field + "[" + std::to_string(index) + "]"));

    // Levels are numbered through all modes, twenty to each: the fifth of mode 3 is 45 and the
    // twentieth of mode 2 is 40.
    const int level = 20 * (pick.mode - 1) + pick.unlocked;
    const shell::selectLevel& record = *shell::selectLevel::instance();
    const shell::LevelRow row = *shell::levelRow(level);
    EXPECT_EQ(record.selectedLevel, level);
    EXPECT_EQ(record.npctoSpawn, row.npctoSpawn);
    EXPECT_EQ(record.activeNpc, row.activeNpc);
    EXPECT_EQ(record.HuntPlayer, row.HuntPlayer);
    EXPECT_EQ(record.powerOfEnemies, row.powerOfEnemies);
    EXPECT_EQ(record.TimeofLevel, row.TimeofLevel);
    EXPECT_EQ(record.healthPickup + record.gunPickup + record.ammoPickup,
              row.healthPickup + row.gunPickup + row.ammoPickup);
    // The counter holds the number within the mode, so picking level 45 stores 5.
    EXPECT_EQ(*shell::SharedState::of(world).currentLevelOfMode(pick.mode), pick.unlocked);
    EXPECT_EQ(highlighted(m, pick.mode), std::vector<int>{index});
    EXPECT_TRUE(shown(m.store));
    EXPECT_TRUE(shown(m.guns));
    EXPECT_FALSE(shown(m.loading));
    EXPECT_FALSE(shown(m.modes[static_cast<std::size_t>(pick.mode - 1)]));
    EXPECT_EQ(analytics->events.back(), "store_screen");
    EXPECT_EQ(world.logged("ywsassTrue"), pick.mode == 1);
    // The next button that came up with the pick has re-armed the auto-scroll.
    EXPECT_TRUE(*m.autoScrollOf(pick.mode));
    EXPECT_FALSE(shown(m.menuscreen));

    // Back on the page, the next button opens the store again.
    m.backtoLevels();
    EXPECT_TRUE(shown(*m.nextButtonOf(pick.mode)));
    ASSERT_TRUE(tap("mode" + std::to_string(pick.mode) + "Next"));
    EXPECT_TRUE(shown(m.store));
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuLevelPick,
                         ::testing::Values(LevelPick{"Mode1First", 1, 1}, LevelPick{"Mode1Ninth", 1, 9},
                                           LevelPick{"Mode2Twentieth", 2, 20}, LevelPick{"Mode3Fifth", 3, 5}),
                         testing::caseName);

TEST_F(Menu, HighlightsOutsideTheModesButtonsLightNothing) {
    start();
    shell::selectLevel& record = *shell::selectLevel::instance();
    // Mode 1 has buttons for levels 1 to 20, so these four lie below and above it.
    for (const int level : {-5, 0, 21, 1000})
        record.glow(level);
    // The other two calls take the overall level number: 20 is one below mode 2 and 61 one above
    // mode 3.
    record.glow1(20);
    record.glow2(61);
    for (int mode = 1; mode <= 3; ++mode)
        EXPECT_TRUE(highlighted(menu(), mode).empty()) << mode;
    record.glow1(25);
    // Mode 2 begins at level 21, so 25 lights index 4.
    EXPECT_EQ(highlighted(menu(), 2), std::vector<int>{4});
    // Outside the three modes the picked level is only stored.
    shell::SharedState::of(world).modeNo = 0;
    record.funSelectedLevel(7);
    EXPECT_EQ(record.selectedLevel, 7);
    EXPECT_TRUE(highlighted(menu(), 1).empty());
}

TEST_F(Menu, EveryStartReportsTheModeOneUnlocks) {
    start();
    EXPECT_TRUE(world.logged("Mode 1 pref of levels is: 1"));
    // The second start has to read the store again and not repeat the first report.
    world.store().setInt("mode1levels", 6);
    start();
    EXPECT_TRUE(world.logged("Mode 1 pref of levels is: 6"));
}

TEST_F(Menu, ThePanelsOpenAndCloseFromTheirButtons) {
    start();
    shell::menuManager& m = menu();
    ASSERT_TRUE(tap("setting_panel"));
    EXPECT_TRUE(shown(m.settingsPanel->settingPanel));
    EXPECT_FALSE(shown(m.menuscreen));
    // Sound is on by default, so the first tap stores 0 and the second stores 1. The volume
    // follows each tap, and soundImages[1] can be found only while the sound is off.
    for (const int expected : {0, 1}) {
        ASSERT_TRUE(tap("soundOnofff"));
        EXPECT_EQ(world.store().getInt("IsSoundOn"), expected);
        EXPECT_FLOAT_EQ(world.media().listenerVolume, static_cast<float>(expected));
        EXPECT_EQ(world.find("soundImages[1]") != nullptr, expected == 0);
    }
    ASSERT_TRUE(tap("Close_setting_panel"));
    EXPECT_TRUE(shown(m.menuscreen));

    ASSERT_TRUE(tap("showQuitPanel"));
    ASSERT_TRUE(tap("quitno"));
    EXPECT_TRUE(shown(m.menuscreen));
    // Answering no must return to the menu without asking to quit; the last step answers yes.
    EXPECT_FALSE(world.quitter().requested());

    // No video is ready: the offer changes nothing.
    ASSERT_TRUE(tap("addCashVideo"));
    EXPECT_EQ(world.store().getInt("cash"), 100);
    // The list is empty although several panels were opened, so none of these buttons has reported
    // an event.
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(shell::SharedState::of(world).isAdforCash);

    for (const char* link : {"rateUs", "moreGames", "policyLink"})
        ASSERT_TRUE(tap(link)) << link;
    EXPECT_EQ(world.links().opened().size(), 3u);

    ASSERT_TRUE(tap("showQuitPanel"));
    ASSERT_TRUE(tap("quitYes"));
    EXPECT_TRUE(world.quitter().requested());
}

TEST_F(Menu, TheStoreFiresThePistolOnDisplay) {
    start();
    menu().levelToStore();
    ASSERT_TRUE(tap("firePistol"));
    EXPECT_EQ(world.find("pistolAnimator")->getComponent<engine::Animator>()->currentState(), "pistolanimformenu");
    // One tap must play exactly one sound, which is checked before the entry is read.
    const auto& plays = menu().gameObject().getComponent<engine::AudioSource>()->plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "fireSounds[0]");
}

}  // namespace
}  // namespace outpost::game::scenes
