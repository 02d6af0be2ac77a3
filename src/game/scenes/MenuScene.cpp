/*
 * Builds the menu's screens, its store and the camera that sees the store's guns. buildMenuScene
 * makes the menu component and the canvas, then the build functions create objects, keep
 * references to them in the menu or the store, and tie buttons to methods. Places come later, as
 * do many of the words: once the tree is complete, layOut and caption work through two tables of
 * object names, and layOutLevelButtons places the level buttons. The main screen has to exist
 * before the panels, and the panels before the store.
 */
#include "game/scenes/MenuScene.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/Light.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "game/arsenal/weaponStore.hpp"
#include "game/scenes/LevelButtons.hpp"
#include "game/scenes/MenuPanels.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/scenes/StartupScene.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/NextButtonLogic.hpp"
#include "game/shell/menuManager.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::World;
using shell::menuManager;

// The same values as kRewardGold in MenuPanels.cpp, held separately, so a new gold has to be set
// in both.
constexpr engine::Color kTitleGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr engine::Color kStatBlue{0.3f, 0.62f, 1.0f, 1.0f};

// Where the menu's widgets sit: each screen's title at the top, its way back top left and the
// cash top right; the main screen's play button and the dialogs centred; the mode cards side by
// side; the store's weapon on the left with the arrows either side, its stats on the right and
// its buttons along the bottom.
constexpr Placement kMenuLayout[] = {
    {"gameTitle", Anchor::Top, 0, -140, 900, 110, 84},
    {"menuPlay", Anchor::Centre, 0, 10, 340, 110},
    {"addCashVideo", Anchor::Centre, 0, -110, 440, 70},
    {"orraTestRewarded", Anchor::Centre, 0, -195, 440, 56},
    {"setting_panel", Anchor::TopLeft, 125, -50, 210, 60},
    {"showQuitPanel", Anchor::TopRight, -95, -50, 150, 60},
    {"menuscreen/cashCaption", Anchor::TopRight, -380, -50, 120, 50, 24},
    {"cashTexts[0]", Anchor::TopRight, -265, -50, 130, 50, 30},
    {"rateUs", Anchor::Bottom, -270, 55, 230, 60},
    {"moreGames", Anchor::Bottom, 0, 55, 230, 60},
    {"policyLink", Anchor::Bottom, 270, 55, 230, 60},
    {"modescreen/title", Anchor::Top, 0, -90, 900, 80, 52},
    {"mode1", Anchor::Centre, -380, -30, 330, 400},
    {"mode1/image", Anchor::Centre, -380, -30, 330, 400},
    {"mode2", Anchor::Centre, 0, -30, 330, 400},
    {"mode2/image", Anchor::Centre, 0, -30, 330, 400},
    {"mode3", Anchor::Centre, 380, -30, 330, 400},
    {"mode3/image", Anchor::Centre, 380, -30, 330, 400},
    {"backtoMenu", Anchor::TopLeft, 95, -50, 150, 60},
    {"modescreen/cashCaption", Anchor::TopRight, -230, -50, 120, 50, 24},
    {"cashTexts[1]", Anchor::TopRight, -110, -50, 130, 50, 30},
    {"loading", Anchor::Centre, 0, 0, 1400, 800},
    {"loading/myText", Anchor::Centre, 0, 90, 700, 90, 60},
    {"loading/txt", Anchor::Centre, 0, 0, 240, 60, 36},
    {"tips", Anchor::Centre, 0, -120, 1000, 80, 28},
    {"modes[0]/title", Anchor::Top, 0, -80, 900, 80, 52},
    {"modes[0]/levelsNext", Anchor::Right, -85, 10, 110, 110},
    {"modes[0]/levelsBack", Anchor::Left, 85, 10, 110, 110},
    {"modes[0]/backtoModes", Anchor::TopLeft, 95, -50, 150, 60},
    {"scrollBar1", Anchor::Bottom, 0, 170, 600, 24},
    {"mode1Next", Anchor::BottomRight, -160, 65, 260, 80},
    {"modes[1]/title", Anchor::Top, 0, -80, 900, 80, 52},
    {"modes[1]/levelsNext", Anchor::Right, -85, 10, 110, 110},
    {"modes[1]/levelsBack", Anchor::Left, 85, 10, 110, 110},
    {"modes[1]/backtoModes", Anchor::TopLeft, 95, -50, 150, 60},
    {"scrollBar2", Anchor::Bottom, 0, 170, 600, 24},
    {"mode2Next", Anchor::BottomRight, -160, 65, 260, 80},
    {"modes[2]/title", Anchor::Top, 0, -80, 900, 80, 52},
    {"modes[2]/levelsNext", Anchor::Right, -85, 10, 110, 110},
    {"modes[2]/levelsBack", Anchor::Left, 85, 10, 110, 110},
    {"modes[2]/backtoModes", Anchor::TopLeft, 95, -50, 150, 60},
    {"scrollBar3", Anchor::Bottom, 0, 170, 600, 24},
    {"mode3Next", Anchor::BottomRight, -160, 65, 260, 80},
    {"settingPanel", Anchor::Centre, 0, 0, 640, 420},
    {"settingPanel/title", Anchor::Centre, 0, 140, 560, 70, 48},
    {"soundOnofff", Anchor::Centre, 0, 20, 380, 84},
    {"Close_setting_panel", Anchor::Centre, 0, -120, 260, 72},
    {"quitPanle", Anchor::Centre, 0, 0, 660, 400},
    {"quitPanle/question", Anchor::Centre, 0, 90, 600, 70, 38},
    {"quitYes", Anchor::Centre, -135, -90, 230, 78},
    {"quitno", Anchor::Centre, 135, -90, 230, 78},
    {"rewardPanel", Anchor::Centre, 0, 0, 580, 420},
    {"rewardPanel/title", Anchor::Centre, 0, 150, 520, 60, 40},
    {"reward", Anchor::Centre, 0, 60, 420, 100, 72},
    {"rewardPanel/cashCaption", Anchor::Centre, -80, -35, 140, 50, 26},
    {"cashTexts[3]", Anchor::Centre, 60, -35, 160, 50, 30},
    {"closeRewardPanel", Anchor::Centre, 0, -135, 220, 72},
    {"weaponNameText", Anchor::Top, 0, -60, 760, 76, 56},
    {"backtoLevels", Anchor::TopLeft, 95, -50, 150, 60},
    {"store/cashCaption", Anchor::TopRight, -230, -50, 120, 50, 24},
    {"cashTexts[2]", Anchor::TopRight, -110, -50, 130, 50, 30},
    {"cashTxt", Anchor::TopRight, -110, -50, 130, 50, 30},
    {"prevBtn", Anchor::Centre, -570, 40, 100, 100},
    {"nextBtn", Anchor::Centre, 70, 40, 100, 100},
    {"accuracyCaption", Anchor::Right, -430, 170, 190, 40, 22},
    {"accuracyImg", Anchor::Right, -190, 170, 260, 22},
    {"fireRateCaption", Anchor::Right, -430, 110, 190, 40, 22},
    {"fireRateImg", Anchor::Right, -190, 110, 260, 22},
    {"zoomingCaption", Anchor::Right, -430, 50, 190, 40, 22},
    {"zoomingImg", Anchor::Right, -190, 50, 260, 22},
    {"damageCaption", Anchor::Right, -430, -10, 190, 40, 22},
    {"damageImg", Anchor::Right, -190, -10, 260, 22},
    {"priceImg", Anchor::Right, -280, -100, 340, 72},
    {"priceCaption", Anchor::Right, -380, -100, 130, 50, 26},
    {"priceTxt", Anchor::Right, -230, -100, 180, 56, 38},
    {"firePistol", Anchor::Bottom, -430, 70, 220, 72},
    {"tryGun", Anchor::Bottom, 40, 70, 380, 80},
    {"adcashBtn", Anchor::Bottom, 40, 70, 380, 80},
    {"buyBtn", Anchor::Bottom, 400, 70, 260, 80},
    {"startBtn", Anchor::Bottom, 400, 70, 260, 80},
};

// What the menu's widgets say, and how their faces look.
constexpr Caption kMenuCaptions[] = {
    {"gameTitle", "OUTPOST"},
    {"menuPlay", "PLAY", "accent"},
    {"addCashVideo", "WATCH A VIDEO: +1000", "gold"},
    {"orraTestRewarded", "MORE VIDEOS: +1000"},
    {"setting_panel", "SETTINGS"},
    {"showQuitPanel", "QUIT"},
    {"menuscreen/cashCaption", "CASH"},
    {"rateUs", "RATE US"},
    {"moreGames", "MORE GAMES"},
    {"policyLink", "PRIVACY"},
    {"modescreen/title", "CHOOSE A MODE"},
    {"mode1", "MODE 1\nFOREST PATROL"},
    {"mode1/image", "", "tint"},
    {"mode2", "MODE 2\nCOMMANDO RAIDS"},
    {"mode2/image", "", "tint"},
    {"mode3", "MODE 3\nWOLF HUNT"},
    {"mode3/image", "", "tint"},
    {"backtoMenu", "BACK"},
    {"modescreen/cashCaption", "CASH"},
    {"loading", "", "panel"},
    {"modes[0]/title", "MODE 1: FOREST PATROL"},
    {"modes[0]/levelsNext", "", "next"},
    {"modes[0]/levelsBack", "", "previous"},
    {"modes[0]/backtoModes", "BACK"},
    {"mode1Next", "NEXT", "accent"},
    {"modes[1]/title", "MODE 2: COMMANDO RAIDS"},
    {"modes[1]/levelsNext", "", "next"},
    {"modes[1]/levelsBack", "", "previous"},
    {"modes[1]/backtoModes", "BACK"},
    {"mode2Next", "NEXT", "accent"},
    {"modes[2]/title", "MODE 3: WOLF HUNT"},
    {"modes[2]/levelsNext", "", "next"},
    {"modes[2]/levelsBack", "", "previous"},
    {"modes[2]/backtoModes", "BACK"},
    {"mode3Next", "NEXT", "accent"},
    {"settingPanel", "", "panel"},
    {"settingPanel/title", "SETTINGS"},
    {"soundImages[0]", "SOUND: ON"},
    {"soundImages[1]", "SOUND: OFF"},
    {"Close_setting_panel", "CLOSE", "accent"},
    {"quitPanle", "", "panel"},
    {"quitPanle/question", "DO YOU WANT TO QUIT?"},
    {"quitYes", "YES", "danger"},
    {"quitno", "NO", "accent"},
    {"rewardPanel", "", "panel"},
    {"rewardPanel/title", "REWARD"},
    {"rewardPanel/cashCaption", "CASH"},
    {"closeRewardPanel", "OK", "accent"},
    {"backtoLevels", "BACK"},
    {"store/cashCaption", "CASH"},
    {"prevBtn", "", "previous"},
    {"nextBtn", "", "next"},
    {"accuracyCaption", "ACCURACY"},
    {"fireRateCaption", "FIRE RATE"},
    {"zoomingCaption", "ZOOM"},
    {"damageCaption", "DAMAGE"},
    {"priceImg", "", "gold"},
    {"priceCaption", "PRICE"},
    {"firePistol", "TEST FIRE"},
    {"tryGun", "TRY IT: WATCH A VIDEO"},
    {"adcashBtn", "WATCH A VIDEO: +1000", "gold"},
    {"buyBtn", "BUY", "gold"},
    {"startBtn", "START", "accent"},
};

// The mode screen lists the modes in the order 2, 3, 1.
constexpr int kModeAtEntry[] = {2, 3, 1};
// Indexed by mode - 1, not by place in kModeAtEntry: the first entry is mode 2 and takes
// kChooseMode[1], which is mode2.
constexpr void (menuManager::*kChooseMode[])() = {&menuManager::mode1, &menuManager::mode2, &menuManager::mode3};

// A cash label with its caption beside it.
void cashLabel(World& world, GameObject& parent, menuManager& menu, std::size_t index) {
    // The caption has the same object name on every screen, so the tables tell them apart by a
    // path such as store/cashCaption.
    label(world, "cashCaption", parent, "");
    // Index 0 is the main screen's label, 1 the mode screen's and 2 the store's; 3 is the reward
    // panel's and is filled in buildCashVideo. The text starts at 0.
    menu.cashTexts[index] = label(world, element("cashTexts", index), parent, "0");
}

void buildMainScreen(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& screen = node(world, "menuscreen", canvas);
    // Kept in the menu because the settings, quit, video and link buttons are added to this screen
    // later, through menu.menuscreen.
    menu.menuscreen = screen.ref();
    label(world, "gameTitle", screen, "")->color = kTitleGold;
    button(world, "menuPlay", screen, menu, &menuManager::menuPlay);
    cashLabel(world, screen, menu, 0);
}

void buildModeScreen(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& screen = node(world, "modescreen", canvas, false);
    menu.modescreen = screen.ref();
    GameObject& entries = node(world, "modeEntries", screen);
    // This sets the order of the child objects alone. On the screen the cards stand as modes 1, 2,
    // 3 from left to right, since kMenuLayout places them by name at x = -380, 0 and 380.
    for (const int mode : kModeAtEntry) {
        GameObject& entry = button(world, "mode" + std::to_string(mode), entries, menu, kChooseMode[mode - 1]);
        entry.addComponent<engine::Animator>().setEnabled(false);
        // The image has the same rect as its card in kMenuLayout, so it covers the whole card once
        // enabled; it starts disabled.
        node(world, "image", entry).addComponent<engine::Image>().setEnabled(false);
    }
    // After the entries, which the menu finds as the screen's first child.
    label(world, "title", screen, "");
    button(world, "backtoMenu", screen, menu, &menuManager::backtoMenu);
    cashLabel(world, screen, menu, 1);
}

void buildLoading(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& panel = node(world, "loading", canvas, false);
    menu.loading = panel.ref();
    panel.addComponent<engine::Image>();
    // Written out here, since tips has a row in kMenuLayout but none in kMenuCaptions.
    menu.tips = label(world, "tips", panel, "Try To Hit On Head To Get Max Points");
    addLoadingLabels(world, panel, "LOADING...", 0.1f);
}

// A level page: child 1 holds the five page groups of level buttons, child 2 is the
// next-page and child 3 the previous-page button; the scroll bar and the next button follow.
void buildLevelPage(World& world, GameObject& canvas, menuManager& menu, int mode) {
    // Modes count from 1 and the page list from 0, so mode 3 is kept as modes[2], while its scroll
    // bar and next button carry the mode's own number: scrollBar3 and mode3Next.
    const std::size_t index = static_cast<std::size_t>(mode - 1);
    GameObject& page = node(world, element("modes", index), canvas, false);
    menu.modes[index] = page.ref();
    // The title has to be added first: it is child 0, and that makes the groups child 1.
    label(world, "title", page, "");
    buildLevelButtons(world, node(world, "groups", page), mode, menu);
    button(world, "levelsNext", page, menu, &menuManager::levelsNext);
    // Starts switched off, because the page opens at group 0 and no group lies before it.
    button(world, "levelsBack", page, menu, &menuManager::levelsBack, false);
    button(world, "backtoModes", page, menu, &menuManager::backtoModes);
    // scrollBarOf and nextButtonOf point to the menu's own slots for the mode, and the references
    // are written through them, so mode has to be 1 to 3.
    auto& bar = node(world, "scrollBar" + std::to_string(mode), page).addComponent<engine::Scrollbar>();
    *menu.scrollBarOf(mode) = engine::makeRef(bar);
    GameObject& next = levelToStoreButton(world, "mode" + std::to_string(mode) + "Next", page);
    next.setActive(false);
    next.addComponent<shell::NextButtonLogic>();
    *menu.nextButtonOf(mode) = next.ref();
}

engine::Ref<engine::Button> buttonOf(GameObject& object) {
    // The component is dereferenced without a check, so this is for objects that carry a Button,
    // such as those made by button.
    return engine::makeRef(*object.getComponent<engine::Button>());
}

// The catalogue's models come with the names the store shows for them, in catalogue order.
constexpr std::array<const char*, arsenal::kWeaponCount> kWeaponNames = {
    "PISTOL", "M4 RIFLE",    "CARBINE",      "SC RIFLE",    "MINIGUN",    "SHOTGUN",
    "PDR",    "CARBINE MK2", "SC RIFLE MK2", "MINIGUN MK2", "SHOTGUN MK2"};

// The menu's start button is the store's: the store shows it only for an owned weapon.
void buildStoreButtons(World& world, GameObject& panel, menuManager& menu, arsenal::weaponStore& store) {
    GameObject& start = button(world, "startBtn", panel, menu, &menuManager::startToLoading);
    // Built so that it cannot be tapped until interactable is switched on. That is separate from
    // showing it: the menu keeps the Button component, while the store keeps the object.
    start.getComponent<engine::Button>()->interactable = false;
    menu.startNow = buttonOf(start);
    store.startBtn = start.ref();
    button(world, "backtoLevels", panel, menu, &menuManager::backtoLevels);
    store.nextBtn = buttonOf(button(world, "nextBtn", panel, store, &arsenal::weaponStore::next_Weapon));
    store.prevBtn = buttonOf(button(world, "prevBtn", panel, store, &arsenal::weaponStore::prev_Weapon));
    // buyBtn and startBtn have the same rect in kMenuLayout, and so do tryGun and adcashBtn. At
    // most one of each pair should be active at a time, or the two lie on top of each other.
    store.buyBtn = button(world, "buyBtn", panel, store, &arsenal::weaponStore::purchaseWeapon).ref();
    store.tryGun = button(world, "tryGun", panel, store, &arsenal::weaponStore::tryGunWatchVideo).ref();
    auto& offer = *menu.gameObject().getComponent<shell::CashVideoOffer>();
    store.adcashBtn = button(world, "adcashBtn", panel, offer, &shell::CashVideoOffer::addCashVideo).ref();
}

// A stat bar with its caption before it.
engine::Ref<engine::Image> statBar(World& world, GameObject& panel, const std::string& name) {
    // The name is the stem of both object names: accuracy gives accuracyCaption and accuracyImg,
    // which have to match their rows in kMenuLayout.
    label(world, name + "Caption", panel, "");
    engine::Ref<engine::Image> bar = filledImage(world, name + "Img", panel);
    bar->color = kStatBlue;
    return bar;
}

// Both cash labels of the store show the cash; they share the badge at the top right.
void buildStoreLabels(World& world, GameObject& panel, menuManager& menu, arsenal::weaponStore& store) {
    // cashTexts[2] is held by the menu and cashTxt by the store. Their rects are identical, so
    // they have to show the same number whenever both are visible, or the digits overlap.
    cashLabel(world, panel, menu, 2);
    store.cashTxt = label(world, "cashTxt", panel, "0");
    // The caption and the price are children of the badge, so hiding priceImg hides them too.
    GameObject& badge = node(world, "priceImg", panel);
    badge.addComponent<engine::Image>();
    store.priceImg = badge.ref();
    label(world, "priceCaption", badge, "");
    store.priceTxt = label(world, "priceTxt", badge, "");
    store.weaponNameText = label(world, "weaponNameText", panel, "");
    // Names and models go together by index: name 7, CARBINE MK2, belongs to row 7 of the gun
    // shapes, the carbine's sizes in tan. The copy writes kWeaponCount names, so weaponName needs
    // at least that many slots.
    std::copy(kWeaponNames.begin(), kWeaponNames.end(), store.weaponName.begin());
    store.accuracyImg = statBar(world, panel, "accuracy");
    store.fireRateImg = statBar(world, panel, "fireRate");
    store.zoomingImg = statBar(world, panel, "zooming");
    store.damageImg = statBar(world, panel, "damage");
}

// Built after the menu's panels: its cash-video button is the cash offer's.
void buildStore(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& panel = node(world, "store", canvas, false);
    menu.store = panel.ref();
    // This component sits on the panel that is shown and hidden, not on the menu's object as the
    // settings, quit and video components do.
    auto& store = panel.addComponent<arsenal::weaponStore>();
    // Needs the Canvas component to be there already; buildMenuScene adds it before it builds any
    // screen.
    store.mainCanvas = engine::makeRef(*canvas.getComponent<engine::Canvas>());
    GameObject& models = node(world, "assaultObj", panel);
    store.assaultObj = models.ref();
    // The menu and the store hold the same parent object, so either can switch all the guns and
    // the test-fire button at once.
    menu.guns = store.assaultObj;
    store.assaults = buildWeaponModels(world, models, menu);
    buildStoreButtons(world, panel, menu, store);
    buildStoreLabels(world, panel, menu, store);
}

// The camera the store's weapon models are seen through, and the light on them.
void buildStoreStage(World& world, GameObject& root) {
    useMenuBackdrop(world);
    // Neither the camera nor the objects between the root and a gun's display are given a position
    // by the building code, so kStoreStand in GunModel.cpp works as an offset from the camera: 2.2
    // ahead and 0.85 to the left.
    GameObject& eye = node(world, "menuCamera", root);
    eye.tag = engine::Camera::kMainCameraTag;
    eye.addComponent<engine::Camera>();
    GameObject& lamp = node(world, "menuLight", root);
    lamp.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    lamp.addComponent<engine::Light>().intensity = 1.6f;
}

}  // namespace

void buildMenuScene(World& world) {
    // The menu's own light, whatever the mission before it left: the grey of its main screen.
    const float grey = menuManager::kMenuAmbient;
    world.media().renderSettings.ambientLight = {grey, grey, grey, 1.0f};
    GameObject& root = world.createObject("menuManager");
    // Made before any screen, because the build functions keep their references in it and wire
    // buttons to its methods.
    auto& menu = root.addComponent<menuManager>();
    root.addComponent<engine::AudioSource>().playOnAwake = false;
    GameObject& canvas = node(world, "menuCanvas", root);
    // Drawn in front of the camera, so the store's weapon models show over it.
    canvas.addComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    buildMainScreen(world, canvas, menu);
    buildModeScreen(world, canvas, menu);
    buildLoading(world, canvas, menu);
    for (int mode = 1; mode <= 3; ++mode)
        buildLevelPage(world, canvas, menu, mode);
    buildMenuPanels(world, canvas, menu);
    buildStore(world, canvas, menu);
    buildStoreStage(world, root);
    // The tables find objects by name, with a parent's name in front where the bare name repeats,
    // as in modes[1]/levelsNext. They are applied after the whole tree is built, and an object
    // renamed in a build function needs its rows renamed too.
    layOut(root, kMenuLayout);
    // Supplies the words for labels made with empty text. Texts that depend on the state of the
    // game, such as weaponNameText, priceTxt and the cash numbers, have no row in this table.
    caption(root, kMenuCaptions);
    // The sixty level buttons have no rows in the tables; they are reached through the menu's
    // lists, which buildLevelPage has filled by now.
    for (int mode = 1; mode <= 3; ++mode)
        layOutLevelButtons(*menu.levelButtonsOf(mode));
}

// Passes the builder on as a function, so no menu object is made until the world calls
// buildMenuScene.
void registerMenuScene(World& world) { world.scenes().registerScene(shell::kMenuSceneIndex, "menu", buildMenuScene); }

}  // namespace outpost::game::scenes
