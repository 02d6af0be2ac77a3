/*
 * Moves the player between screens by switching scene objects on and off, with a timed loading
 * screen over the longer moves. Such a move has two halves: chooseMode leads to modestolevels,
 * backtoModes to backtomodesafterLoading and startToLoading to loadScene. The delayed halves take
 * no arguments, so the chosen mode travels in the shared state's modeNo, where 0 means none.
 * Paging is split the same way, with hideLevels and hideLevels2 clearing up after the animation.
 * Modes count from 1, while the modes array and page indices count from 0; partsOf maps a mode to
 * its own members.
 */
#include "game/shell/menuManager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/media/Animator.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/QuitDialog.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::shell {

using engine::GameObject;
using engine::isShown;
using engine::setShown;

namespace {

constexpr std::string_view kTipHead = "Try To Hit On Head To Get Max Points";
constexpr std::string_view kTipPickups = "Use Enemies Pickup Guns & Health";
constexpr std::string_view kTipZoom = "Use Zoom Option to Kill the Enemies";
// Modes 2 and 3 have always reported each other's name; the dashboards are built on that.
constexpr std::array<std::string_view, 3> kModeEvents{"mode_1_level_screen", "mode_3_level_screen",
                                                      "mode_2_level_screen"};
// Where a mode's entry sits on the mode screen, for modes 1, 2 and 3.
constexpr std::array<int, 3> kModeEntryPosition{2, 0, 1};
// The scroll positions that bring levels 5..8, 9..12, 13..16 and 17..20 into view.
constexpr std::array<float, 4> kScrollBands{0.2343247f, 0.4800892f, 0.7258537f, 0.9716182f};
constexpr int kFirstBandLevel = 5;
constexpr int kLevelsPerBand = 4;
// These are child positions in the scene's hierarchy, so reordering the children of a level button
// or a level page makes the lookups below hit another object without any error.
constexpr int kLockIcon = 3;
constexpr int kHighlight = 4;
constexpr int kPageGroupsChild = 1;
constexpr int kNextPageChild = 2;
constexpr int kPreviousPageChild = 3;
constexpr int kFirstLevel = 1;

[[nodiscard]] bool isMode(int mode) { return mode >= 1 && mode <= 3; }

// A scene may be wired with fewer children than the layout names; those steps then do nothing.
GameObject* childAt(GameObject* parent, int index) {
    // Null in gives null out, so lookups can be nested and only the last result needs a check.
    if (!parent || index < 0 || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().child(index).gameObject();
}

void show(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

template <class T>
T* componentOf(GameObject* object) {
    return object ? object->getComponent<T>() : nullptr;
}

template <class T>
void switchOn(GameObject* object, bool on) {
    if (T* component = componentOf<T>(object)) component->setEnabled(on);
}

void play(GameObject* group, std::string_view state) {
    // The animator has to be enabled before it plays, because hideLevels2 and resetLevels leave
    // some groups with theirs switched off.
    switchOn<engine::Animator>(group, true);
    if (auto* animator = componentOf<engine::Animator>(group)) animator->play(state);
}

GameObject* pageGroup(GameObject* page, int group) { return childAt(childAt(page, kPageGroupsChild), group); }

// The image of the mode screen's first entry, lit whenever the screen opens from the menu.
GameObject* firstModeEntryImage(GameObject* modeScreen) { return childAt(childAt(childAt(modeScreen, 0), 0), 0); }

void setInteractable(GameObject* object, bool interactable) {
    if (auto* button = componentOf<engine::Button>(object)) button->interactable = interactable;
}

}  // namespace

// Every value other than 1 and 2 yields mode 3's parts, so a caller with an unchecked mode must
// test isMode first. The result holds references: writing through it changes the menu's own
// members, even when the struct itself is const.
menuManager::ModeParts menuManager::partsOf(int mode) {
    switch (mode) {
        case 1:
            return {mode1Levels, scrollBar1, autolevelMod, a, mode1Next};
        case 2:
            return {mode2Levels, scrollBar2, autolevelMod1, b, mode2Next};
        default:
            return {mode3Levels, scrollBar3, autolevelMod2, c, mode3Next};
    }
}

// The pointer stays valid after the temporary ModeParts is gone, since it points at the menu's
// member behind the reference.
bool* menuManager::autoScrollOf(int mode) { return isMode(mode) ? &partsOf(mode).autoScroll : nullptr; }

menuManager::Object* menuManager::nextButtonOf(int mode) { return isMode(mode) ? &partsOf(mode).next : nullptr; }

menuManager::LevelButtons* menuManager::levelButtonsOf(int mode) {
    return isMode(mode) ? &partsOf(mode).levels : nullptr;
}

engine::Ref<engine::Scrollbar>* menuManager::scrollBarOf(int mode) {
    return isMode(mode) ? &partsOf(mode).scrollBar : nullptr;
}

void menuManager::highlight(int mode, int index) {
    if (!isMode(mode) || index < 0 || index >= kLevelsPerMode) return;
    show(childAt(partsOf(mode).levels[static_cast<std::size_t>(index)].get(), kHighlight), true);
}

void menuManager::start() {
    engine::SettingsStore& settings = world().store();
    settings.setInt(kCutsceneKey, 1);
    // Runs before the sound setting is read below, so that a first run reads the default.
    applyFirstRunDefaults(settings);
    // The sound icons are the settings panel's; what is heard is set here.
    world().media().listenerVolume = settings.getInt(kSoundOnKey) != 0 ? 1.0f : 0.0f;
    instance() = engine::makeRef(*this);
    autolevelMod = autolevelMod1 = autolevelMod2 = true;
    restoreSceneValues();
    // The flag is set by the level advance after a mode's tenth level, to open the mode screen
    // instead of the main one.
    if (settings.getInt(kNextLevelKey) == 1) showStartScreen();
    setShown(guns, false);
    for (int mode = 1; mode <= 3; ++mode)
        showUnlocked(mode);
}

// The shared state outlives the menu, but every menu start begins a fresh visit: the clock
// runs again after a frozen panel sent the player home, and the current levels and the level
// record are the scene's values.
void menuManager::restoreSceneValues() {
    // The menu's delays count scaled time, so with the scale left at 0 no loading screen would
    // ever end.
    time().timeScale = 1.0f;
    SharedState& state = SharedState::of(world());
    state.currentlevel = state.currentlevel1 = state.currentlevel2 = kFirstLevel;
    state.isAdforCash = false;
    state.IstryGun = false;
    state.record().beginMenuVisit();
}

// Back from a mission through home: straight to the mode screen, the played mode's entry
// drawing the eye.
void menuManager::showStartScreen() {
    engine::SettingsStore& settings = world().store();
    // Cleared as soon as it is used, or every later menu start would skip the main screen too.
    settings.setInt(kNextLevelKey, 0);
    setShown(menuscreen, false);
    setShown(modescreen, true);
    const int animated = settings.getInt(kModeAnimKey);
    if (!isMode(animated)) return;
    GameObject* entries = childAt(modescreen.get(), 0);
    // Mode 3, for example, reads index 2 of the table and so animates child 1 of the entries.
    switchOn<engine::Animator>(childAt(entries, kModeEntryPosition[static_cast<std::size_t>(animated - 1)]), true);
}

void menuManager::showUnlocked(int mode) {
    LevelButtons& levels = partsOf(mode).levels;
    const int unlocked = unlockedLevels(mode);
    // Button 0 is skipped, so the first level keeps the state the scene gave it. With 6 unlocked,
    // indices 1 to 5 open, which are levels 2 to 6. Nothing here locks a button again.
    for (int j = 1; j < unlocked; ++j) {
        GameObject* button = levels[static_cast<std::size_t>(j)].get();
        setInteractable(button, true);
        show(childAt(button, kLockIcon), false);
    }
}

void menuManager::update() {
    // Read from the store every frame, so a changed balance reaches the labels without anyone
    // notifying the menu.
    const std::string cash = std::to_string(world().store().getInt(kCashKey));
    for (const Ref<engine::Text>& label : cashTexts)
        engine::setText(label, cash);
    if (world().input().getKeyDown(kBackKey)) handleBackKey();
}

// One press takes one step back, by the first branch that matches. The settings and quit panels
// lie over the main screen, so it only offers to quit when neither is open. While just the loading
// screen is up, no branch matches and the key does nothing.
void menuManager::handleBackKey() {
    const bool settingsOpen = settingsPanel && isShown(settingsPanel->settingPanel);
    const bool quitOpen = quitDialog && quitDialog->isOpen();
    const int mode = SharedState::of(world()).modeNo;
    if (isShown(menuscreen) && !settingsOpen && !quitOpen) {
        if (quitDialog) quitDialog->showQuitPanel();
    } else if (settingsOpen) {
        settingsPanel->Close_setting_panel();
    } else if (quitOpen) {
        quitDialog->quitno();
    } else if (isShown(modescreen)) {
        backtoMenu();
    } else if (isMode(mode) && isShown(modes[static_cast<std::size_t>(mode - 1)])) {
        backtoModes();
    } else if (isShown(store)) {
        backtoLevels();
    }
}

void menuManager::menuPlay() {
    setShown(loading, false);
    switchOn<engine::Image>(firstModeEntryImage(modescreen.get()), true);
    setShown(modescreen, true);
    setShown(menuscreen, false);
}

// Needs a mode of 1 to 3, because the event table is indexed without a check; mode1, mode2 and
// mode3 pass constants.
void menuManager::chooseMode(int mode) {
    GameServices::of(world()).logEvent(kModeEvents[static_cast<std::size_t>(mode - 1)]);
    setStartNow(true);
    // Must be stored before the delay runs out: modestolevels reads it to pick the page.
    SharedState::of(world()).modeNo = mode;
    setShown(loading, true);
    setShown(modescreen, false);
    pickTip();
    invoke(&menuManager::modestolevels, kLoadingToLevels);
}

void menuManager::pickTip() {
    switch (random().range(0, 3)) {
        case 0:
            engine::setText(tips, std::string(kTipHead));
            break;
        case 1:
            engine::setText(tips, std::string(kTipPickups));
            break;
        // The remaining outcome leaves whatever text the label already shows.
        default:
            break;
    }
}

void menuManager::modestolevels() {
    setShown(loading, false);
    setShown(modescreen, false);
    const int mode = SharedState::of(world()).modeNo;
    showLevelPageOnly(mode);
    if (mode == 2) log(std::string("automod is: ") + (autolevelMod1 ? "True" : "False"));
    // The flag is still set on the first visit since the menu started, and stays set while fewer
    // than five levels are unlocked.
    if (isMode(mode) && partsOf(mode).autoScroll) scrollToFurthest(mode);
}

void menuManager::showLevelPageOnly(int mode) {
    // Has to come before the pages are switched, because hideLevels and hideLevels2 skip pages
    // that are not shown.
    finishPageAnimation();
    // Mode 0 matches no page, as page would have to be -1, so it hides all three; hideLevelPages
    // relies on this.
    for (int page = 0; page < 3; ++page)
        setShown(modes[static_cast<std::size_t>(page)], page == mode - 1);
}

void menuManager::hideLevelPages() { showLevelPageOnly(0); }

// Leaving a page in the middle of its animation ends the animation at once: the delayed end
// only looks at shown pages, and would leave the paging buttons disabled for the next visit.
void menuManager::finishPageAnimation() {
    if (isInvoking(&menuManager::hideLevels)) {
        cancelInvoke(&menuManager::hideLevels);
        hideLevels();
    }
    if (isInvoking(&menuManager::hideLevels2)) {
        cancelInvoke(&menuManager::hideLevels2);
        hideLevels2();
    }
}

int menuManager::unlockedLevels(int mode) const {
    // A stored 0 counts as 1 and a stored 25 as 20, so unlocked - 1 is always a valid button
    // index.
    return std::clamp(world().store().getInt(modeLevelsKey(mode)), 1, kLevelsPerMode);
}

float menuManager::scrollValueFor(int unlocked) {
    if (unlocked < kFirstBandLevel || unlocked > kLevelsPerMode) return 0.0f;
    // With 10 unlocked, (10 - 5) / 4 is 1 in whole numbers, which picks the second band,
    // 0.4800892. The range test above keeps the index within 0 to 3, as 20 gives 15 / 4 = 3.
    return kScrollBands[static_cast<std::size_t>((unlocked - kFirstBandLevel) / kLevelsPerBand)];
}

void menuManager::scrollToFurthest(int mode) {
    const ModeParts parts = partsOf(mode);
    const int unlocked = unlockedLevels(mode);
    const float value = scrollValueFor(unlocked);
    if (parts.scrollBar) parts.scrollBar->setValue(value);
    // Once the list has really been scrolled, modestolevels no longer moves it on later visits.
    // Direct callers such as backtoLevels scroll regardless of the flag.
    if (unlocked >= kFirstBandLevel) parts.autoScroll = false;
    highlight(mode, unlocked - 1);
}

void menuManager::hideGlowOf(int mode) {
    LevelButtons& levels = partsOf(mode).levels;
    const int unlocked = unlockedLevels(mode);
    // Visits only unlocked buttons; a highlight on a locked one would stay lit.
    for (int j = 0; j < unlocked; ++j)
        show(childAt(levels[static_cast<std::size_t>(j)].get(), kHighlight), false);
}

void menuManager::setPagingInteractable(int page, bool interactable) {
    GameObject* levelPage = modes[static_cast<std::size_t>(page)].get();
    setInteractable(childAt(levelPage, kNextPageChild), interactable);
    setInteractable(childAt(levelPage, kPreviousPageChild), interactable);
}

// Moves the first shown page one group forward. From group 0, group 1 is switched on and slides in
// while group 0 slides out, and hideLevels switches group 0 off half a second later. On the last
// group, 4, it returns without changing anything.
void menuManager::levelsNext() {
    for (int page = 0; page < 3; ++page) {
        GameObject* levelPage = modes[static_cast<std::size_t>(page)].get();
        if (!isShown(modes[static_cast<std::size_t>(page)])) continue;
        int& group = partsOf(page + 1).page;
        if (group >= kPageGroups - 1) return;
        ++group;
        show(pageGroup(levelPage, group), true);
        play(pageGroup(levelPage, group), "showAnim");
        play(pageGroup(levelPage, group - 1), "hideAnim");
        // The buttons stay disabled until hideLevels, which takes the outgoing group to be the one
        // before the current page. A second step in between would make it hide a group that is
        // still sliding in and leave the first one on.
        setPagingInteractable(page, false);
        invoke(&menuManager::hideLevels, kPageAnimation);
        show(childAt(levelPage, kPreviousPageChild), true);
        if (group == kPageGroups - 1) show(childAt(levelPage, kNextPageChild), false);
        return;
    }
}

void menuManager::hideLevels() {
    for (int page = 0; page < 3; ++page) {
        if (!isShown(modes[static_cast<std::size_t>(page)])) continue;
        // The page number has already moved forward, so the group that slid out is one lower.
        show(pageGroup(modes[static_cast<std::size_t>(page)].get(), partsOf(page + 1).page - 1), false);
        setPagingInteractable(page, true);
    }
}

// The mirror of levelsNext, except that it looks at all pages and skips those hidden or already at
// group 0. The delayed end is requested once, after the loop, and only if some page moved.
void menuManager::levelsBack() {
    bool animating = false;
    for (int page = 0; page < 3; ++page) {
        GameObject* levelPage = modes[static_cast<std::size_t>(page)].get();
        int& group = partsOf(page + 1).page;
        if (!isShown(modes[static_cast<std::size_t>(page)]) || group <= 0) continue;
        --group;
        show(pageGroup(levelPage, group), true);
        play(pageGroup(levelPage, group), "showAnim2");
        play(pageGroup(levelPage, group + 1), "hideAnim2");
        setPagingInteractable(page, false);
        show(childAt(levelPage, kNextPageChild), true);
        if (group == 0) show(childAt(levelPage, kPreviousPageChild), false);
        animating = true;
    }
    if (animating) invoke(&menuManager::hideLevels2, kPageAnimation);
}

void menuManager::hideLevels2() {
    for (int page = 0; page < 3; ++page) {
        if (!isShown(modes[static_cast<std::size_t>(page)])) continue;
        GameObject* levelPage = modes[static_cast<std::size_t>(page)].get();
        const int group = partsOf(page + 1).page;
        // After a step back, the group that slid out is one higher than the current page.
        show(pageGroup(levelPage, group + 1), false);
        setPagingInteractable(page, true);
        if (page == 0) switchOn<engine::Animator>(pageGroup(levelPage, group), false);
    }
}

void menuManager::resetLevels() {
    for (int page = 0; page < 3; ++page) {
        GameObject* levelPage = modes[static_cast<std::size_t>(page)].get();
        GameObject* first = pageGroup(levelPage, 0);
        show(first, true);
        // The animator goes off before the position is set, so that it does not go on driving the
        // group away from its resting place.
        switchOn<engine::Animator>(first, false);
        if (first) first->transform().setLocalPosition({});
        for (int group = 1; group < kPageGroups; ++group)
            show(pageGroup(levelPage, group), false);
        show(childAt(levelPage, kNextPageChild), true);
        show(childAt(levelPage, kPreviousPageChild), false);
    }
    // The page numbers must agree with the groups just shown, since the next paging step starts
    // from them.
    a = b = c = 0;
}

// Leaves modeNo alone, so backtoLevels can return to the same mode's page.
void menuManager::levelToStore() {
    GameServices::of(world()).logEvent("store_screen");
    setShown(guns, true);
    setShown(store, true);
    hideLevelPages();
}

void menuManager::startToLoading() {
    setShown(loading, true);
    setShown(store, false);
    engine::setText(tips, std::string(kTipZoom));
    invoke(&menuManager::loadScene, kLoadingToPlay);
}

void menuManager::loadScene() { world().scenes().loadSceneAsync(kPlaySceneName); }

// The mode stays chosen until the delayed half runs; only then is modeNo cleared and the next
// buttons hidden.
void menuManager::backtoModes() {
    setShown(loading, true);
    hideLevelPages();
    pickTip();
    invoke(&menuManager::backtomodesafterLoading, kLoadingToLevels);
}

void menuManager::backtomodesafterLoading() {
    setShown(modescreen, true);
    switchOn<engine::Image>(firstModeEntryImage(modescreen.get()), true);
    setShown(loading, false);
    hideLevelPages();
    setStartNow(false);
    SharedState::of(world()).modeNo = 0;
    // A next button comes back when selectLevel's timerLevel runs for its mode.
    for (int mode = 1; mode <= 3; ++mode)
        setShown(partsOf(mode).next, false);
}

void menuManager::backtoMenu() {
    setShown(loading, false);
    setShown(modescreen, false);
    setShown(menuscreen, true);
    world().media().renderSettings.ambientLight = {kMenuAmbient, kMenuAmbient, kMenuAmbient, 1.0f};
    setStartNow(false);
}

void menuManager::backtoLevels() {
    setShown(loading, false);
    const int mode = SharedState::of(world()).modeNo;
    if (isMode(mode)) {
        setShown(modescreen, false);
        showLevelPageOnly(mode);
        setShown(store, false);
        // Needed again here because the store may have been entered with another level highlighted
        // or the list scrolled elsewhere.
        scrollToFurthest(mode);
    }
    setShown(guns, false);
}

void menuManager::setStartNow(bool interactable) {
    if (startNow) startNow->interactable = interactable;
}

}  // namespace outpost::game::shell
