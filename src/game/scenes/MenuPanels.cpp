/*
 * Adds the menu's smaller features as components on the menu's object, with buttons wired to their
 * methods. The functions called by buildMenuPanels put entry buttons on the main screen, so
 * menu.menuscreen has to be set before they run, and they create their panels hidden under the
 * canvas. Many labels are left empty and nothing is placed here, as the menu scene does both
 * afterwards by object name. buildWeaponModels is called separately, while the store is built, and
 * returns the models in catalogue order.
 */
#include "game/scenes/MenuPanels.hpp"

#include <string>

#include "engine/media/Animator.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/scenes/GunModel.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/FiringPreview.hpp"
#include "game/shell/MenuLinks.hpp"
#include "game/shell/QuitDialog.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "game/shell/menuManager.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;
using shell::menuManager;

// The quit dialog's animated content: its first child holds the fourteen parts it lays out.
constexpr int kRateUsParts = 14;
// Paired by position with the animators array in buildWeaponModels and with catalogue indices 0 to
// 3, so the lists change together.
constexpr const char* kWeaponModels[] = {"pistol", "M4", "ak47", "shotgun"};
constexpr engine::Color kRewardGold{1.0f, 0.8f, 0.25f, 1.0f};

void buildSettings(World& world, GameObject& canvas, menuManager& menu) {
    auto& settings = menu.gameObject().addComponent<shell::SettingsPanel>();
    settings.menuscreen = menu.menuscreen;
    button(world, "setting_panel", *menu.menuscreen, settings, &shell::SettingsPanel::setting_panel);
    GameObject& panel = node(world, "settingPanel", canvas, false);
    settings.settingPanel = panel.ref();
    label(world, "title", panel, "");
    GameObject& sound = button(world, "soundOnofff", panel, settings, &shell::SettingsPanel::soundOnofff);
    // Image 0 is the sound-on face and is shown first; the menu's caption table writes SOUND: ON
    // and SOUND: OFF on the two by these names.
    for (std::size_t i = 0; i < settings.soundImages.size(); ++i)
        settings.soundImages[i] = node(world, element("soundImages", i), sound, i == 0).ref();
    button(world, "Close_setting_panel", panel, settings, &shell::SettingsPanel::Close_setting_panel);
    menu.settingsPanel = engine::makeRef(settings);
}

void buildQuitDialog(World& world, GameObject& canvas, menuManager& menu) {
    auto& quit = menu.gameObject().addComponent<shell::QuitDialog>();
    quit.menuscreen = menu.menuscreen;
    button(world, "showQuitPanel", *menu.menuscreen, quit, &shell::QuitDialog::showQuitPanel);
    // The menu's layout and caption tables use this exact spelling to find the panel.
    GameObject& panel = node(world, "quitPanle", canvas, false);
    quit.quitPanle = panel.ref();
    label(world, "question", panel, "");
    // The dialog is given the animated object, while the parts lie two levels below it, under its
    // first child.
    GameObject& animated = node(world, "rateUspanel", panel);
    animated.addComponent<engine::Animator>().setEnabled(false);
    quit.rateUspanel = animated.ref();
    GameObject& content = node(world, "content", animated);
    for (int part = 0; part < kRateUsParts; ++part)
        node(world, "part" + std::to_string(part), content);
    button(world, "quitYes", panel, quit, &shell::QuitDialog::quitYes);
    button(world, "quitno", panel, quit, &shell::QuitDialog::quitno);
    menu.quitDialog = engine::makeRef(quit);
}

void buildCashVideo(World& world, GameObject& canvas, menuManager& menu) {
    // The store's own video button looks this component up on the menu's object, so it has to
    // exist before the store is built.
    auto& offer = menu.gameObject().addComponent<shell::CashVideoOffer>();
    button(world, "addCashVideo", *menu.menuscreen, offer, &shell::CashVideoOffer::addCashVideo);
    button(world, "orraTestRewarded", *menu.menuscreen, offer, &shell::CashVideoOffer::orraTestRewarded);
    GameObject& particles = node(world, "getRewardedCashParticles", canvas, false);
    particles.addComponent<engine::ParticleSystem>();
    offer.getRewardedCashParticles = particles.ref();
    GameObject& panel = node(world, "rewardPanel", canvas, false);
    offer.rewardPanel = panel.ref();
    label(world, "title", panel, "");
    // The amount follows kCashReward, but the +1000 on the video buttons is fixed text in the
    // menu's caption table, so a new reward means changing both.
    label(world, "reward", panel, "+" + std::to_string(shell::CashVideoOffer::kCashReward))->color = kRewardGold;
    label(world, "cashCaption", panel, "");
    // Slots 0 to 2 of the cash labels belong to the main, mode and store screens.
    menu.cashTexts[3] = label(world, element("cashTexts", 3), panel, "0");
    button(world, "closeRewardPanel", panel, offer, &shell::CashVideoOffer::closeRewardPanel);
}

void buildLinks(World& world, menuManager& menu) {
    auto& links = menu.gameObject().addComponent<shell::MenuLinks>();
    button(world, "rateUs", *menu.menuscreen, links, &shell::MenuLinks::rateUs);
    button(world, "moreGames", *menu.menuscreen, links, &shell::MenuLinks::moreGames);
    button(world, "policyLink", *menu.menuscreen, links, &shell::MenuLinks::policyLink);
}

}  // namespace

void buildMenuPanels(World& world, GameObject& canvas, menuManager& menu) {
    buildSettings(world, canvas, menu);
    buildQuitDialog(world, canvas, menu);
    buildCashVideo(world, canvas, menu);
    buildLinks(world, menu);
}

// Each previewed model carries its animator on a child named as the preview's field.
std::array<Ref<GameObject>, arsenal::kWeaponCount> buildWeaponModels(World& world, GameObject& parent,
                                                                     menuManager& menu) {
    std::array<Ref<GameObject>, arsenal::kWeaponCount> models;
    for (std::size_t i = 0; i < models.size(); ++i) {
        GameObject& model = node(world, element("assaults", i), parent, i == 0);
        buildStoreModel(world, model, static_cast<int>(i));
        models[i] = model.ref();
    }
    auto& preview = menu.gameObject().addComponent<shell::FiringPreview>();
    // Pointers to the preview's own fields, so that the loop can fill them by index; index 3 sets
    // shotgunAnimator, on the model of catalogue row 3.
    const std::array<Ref<GameObject>*, shell::FiringPreview::kPreviewedModels> animators = {
        &preview.pistolAnimator, &preview.M4Animator, &preview.ak47Animator, &preview.shotgunAnimator};
    for (std::size_t i = 0; i < preview.assaults.size(); ++i) {
        preview.assaults[i] = models[i];
        // This object is a sibling of the display that buildStoreModel made and holds none of the
        // gun's parts.
        GameObject& animated = node(world, std::string(kWeaponModels[i]) + "Animator", *models[i]);
        animated.addComponent<engine::Animator>();
        *animators[i] = animated.ref();
        preview.fireSounds[i] = engine::AudioClip{element("fireSounds", i), 1.0f};
    }
    // Added after the models, so the parent's first eleven children stay in catalogue order.
    button(world, "firePistol", parent, preview, &shell::FiringPreview::firePistol);
    return models;
}

}  // namespace outpost::game::scenes
