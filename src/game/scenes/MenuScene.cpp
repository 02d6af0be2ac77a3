#include "game/scenes/MenuScene.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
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

// The mode screen lists the modes in the order 2, 3, 1.
constexpr int kModeAtEntry[] = {2, 3, 1};
constexpr void (menuManager::*kChooseMode[])() = {&menuManager::mode1, &menuManager::mode2, &menuManager::mode3};

void buildMainScreen(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& screen = node(world, "menuscreen", canvas);
    menu.menuscreen = screen.ref();
    button(world, "menuPlay", screen, menu, &menuManager::menuPlay);
    menu.cashTexts[0] = label(world, element("cashTexts", 0), screen, "0");
}

void buildModeScreen(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& screen = node(world, "modescreen", canvas, false);
    menu.modescreen = screen.ref();
    GameObject& entries = node(world, "modeEntries", screen);
    for (const int mode : kModeAtEntry) {
        GameObject& entry = button(world, "mode" + std::to_string(mode), entries, menu, kChooseMode[mode - 1]);
        entry.addComponent<engine::Animator>().setEnabled(false);
        node(world, "image", entry).addComponent<engine::Image>().setEnabled(false);
    }
    button(world, "backtoMenu", screen, menu, &menuManager::backtoMenu);
    menu.cashTexts[1] = label(world, element("cashTexts", 1), screen, "0");
}

void buildLoading(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& panel = node(world, "loading", canvas, false);
    menu.loading = panel.ref();
    menu.tips = label(world, "tips", panel, "Try To Hit On Head To Get Max Points");
    addLoadingLabels(world, panel, "LOADING...", 0.1f);
}

// A level page: child 1 holds the five page groups of level buttons, child 2 is the
// next-page and child 3 the previous-page button; the scroll bar and the next button follow.
void buildLevelPage(World& world, GameObject& canvas, menuManager& menu, int mode) {
    const std::size_t index = static_cast<std::size_t>(mode - 1);
    GameObject& page = node(world, element("modes", index), canvas, false);
    menu.modes[index] = page.ref();
    label(world, "title", page, "MODE " + std::to_string(mode));
    buildLevelButtons(world, node(world, "groups", page), mode, menu);
    button(world, "levelsNext", page, menu, &menuManager::levelsNext);
    button(world, "levelsBack", page, menu, &menuManager::levelsBack, false);
    button(world, "backtoModes", page, menu, &menuManager::backtoModes);
    auto& bar = node(world, "scrollBar" + std::to_string(mode), page).addComponent<engine::Scrollbar>();
    *menu.scrollBarOf(mode) = engine::makeRef(bar);
    GameObject& next = levelToStoreButton(world, "mode" + std::to_string(mode) + "Next", page);
    next.setActive(false);
    next.addComponent<shell::NextButtonLogic>();
    *menu.nextButtonOf(mode) = next.ref();
}

engine::Ref<engine::Button> buttonOf(GameObject& object) {
    return engine::makeRef(*object.getComponent<engine::Button>());
}

// The catalogue's models come with the names the store shows for them, in catalogue order.
constexpr std::array<const char*, arsenal::kWeaponCount> kWeaponNames = {
    "PISTOL", "M4 RIFLE",    "CARBINE",      "SC RIFLE",    "MINIGUN",    "SHOTGUN",
    "PDR",    "CARBINE MK2", "SC RIFLE MK2", "MINIGUN MK2", "SHOTGUN MK2"};

// The menu's start button is the store's: the store shows it only for an owned weapon.
void buildStoreButtons(World& world, GameObject& panel, menuManager& menu, arsenal::weaponStore& store) {
    GameObject& start = button(world, "startBtn", panel, menu, &menuManager::startToLoading);
    start.getComponent<engine::Button>()->interactable = false;
    menu.startNow = buttonOf(start);
    store.startBtn = start.ref();
    button(world, "backtoLevels", panel, menu, &menuManager::backtoLevels);
    store.nextBtn = buttonOf(button(world, "nextBtn", panel, store, &arsenal::weaponStore::next_Weapon));
    store.prevBtn = buttonOf(button(world, "prevBtn", panel, store, &arsenal::weaponStore::prev_Weapon));
    store.buyBtn = button(world, "buyBtn", panel, store, &arsenal::weaponStore::purchaseWeapon).ref();
    store.tryGun = button(world, "tryGun", panel, store, &arsenal::weaponStore::tryGunWatchVideo).ref();
    auto& offer = *menu.gameObject().getComponent<shell::CashVideoOffer>();
    store.adcashBtn = button(world, "adcashBtn", panel, offer, &shell::CashVideoOffer::addCashVideo).ref();
}

void buildStoreLabels(World& world, GameObject& panel, menuManager& menu, arsenal::weaponStore& store) {
    menu.cashTexts[2] = label(world, element("cashTexts", 2), panel, "0");
    store.cashTxt = label(world, "cashTxt", panel, "0");
    GameObject& badge = node(world, "priceImg", panel);
    badge.addComponent<engine::Image>();
    store.priceImg = badge.ref();
    store.priceTxt = label(world, "priceTxt", badge, "");
    store.weaponNameText = label(world, "weaponNameText", panel, "");
    std::copy(kWeaponNames.begin(), kWeaponNames.end(), store.weaponName.begin());
    store.accuracyImg = filledImage(world, "accuracyImg", panel);
    store.fireRateImg = filledImage(world, "fireRateImg", panel);
    store.zoomingImg = filledImage(world, "zoomingImg", panel);
    store.damageImg = filledImage(world, "damageImg", panel);
}

// Built after the menu's panels: its cash-video button is the cash offer's.
void buildStore(World& world, GameObject& canvas, menuManager& menu) {
    GameObject& panel = node(world, "store", canvas, false);
    menu.store = panel.ref();
    auto& store = panel.addComponent<arsenal::weaponStore>();
    store.mainCanvas = engine::makeRef(*canvas.getComponent<engine::Canvas>());
    GameObject& models = node(world, "assaultObj", panel);
    store.assaultObj = models.ref();
    menu.guns = store.assaultObj;
    store.assaults = buildWeaponModels(world, models, menu);
    buildStoreButtons(world, panel, menu, store);
    buildStoreLabels(world, panel, menu, store);
}

}  // namespace

void buildMenuScene(World& world) {
    // The menu's own light, whatever the mission before it left: the grey of its main screen.
    const float grey = menuManager::kMenuAmbient;
    world.media().renderSettings.ambientLight = {grey, grey, grey, 1.0f};
    GameObject& root = world.createObject("menuManager");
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
}

void registerMenuScene(World& world) { world.scenes().registerScene(shell::kMenuSceneIndex, "menu", buildMenuScene); }

}  // namespace outpost::game::scenes
