/*
 * Builds the mission's interface as one tree under a root called "screens", with one camera placed
 * under the eye instead, and wires it to the game. buildPlayHud runs the HUD, panel, stage and
 * audio builders in turn; each creates nodes, stores references to them in the mission, the input,
 * the gift or the hand-over, and connects buttons to methods of those components. During play only
 * the small button listeners and the ring's hold test run from here. Node names double as keys for
 * the layout and caption tables, which are applied once the tree is complete.
 */
#include "game/scenes/PlayHud.hpp"

#include <functional>
#include <string>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RealTimeFill.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/arsenal/SpinGift.hpp"
#include "game/combat/InputControl.hpp"
#include "game/kit/KitMinimap.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/ropeOff.hpp"

namespace outpost::game::scenes {

namespace {

using combat::InputControl;
using engine::GameObject;
using engine::Ref;
using engine::World;
using shell::gamePlayManager;

constexpr float kReviveSeconds = 5.0f;
constexpr engine::Color kHealthGreen{0.3f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color kWinGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr engine::Color kFailRed{1.0f, 0.25f, 0.2f, 1.0f};
// The captions beside the three numbers of an end screen, in their order.
constexpr std::array<const char*, 3> kRewardRows{"killsCaption", "headShotsCaption", "totalCaption"};

// Where the mission's widgets sit: the stick bottom left; fire large bottom right with reload,
// crouch, jump and run round it; zoom and the weapon switch up the right edge; the time, the
// health and the enemy count across the top, pause top right with the gift below it, the
// minimap in the top-left corner under the health; the crosshair at the centre; every panel
// centred.
constexpr Placement kPlayLayout[] = {
    {"timerText", Anchor::Top, -70, -36, 120, 40, 24},
    {"timeTxt", Anchor::Top, 40, -36, 130, 44, 32},
    {"healthCaption", Anchor::TopLeft, 70, -36, 110, 40, 22},
    {"healthImage", Anchor::TopLeft, 265, -36, 260, 22},
    {"enemiesCaption", Anchor::TopRight, -335, -36, 150, 40, 22},
    {"remainingEnemiesText", Anchor::TopRight, -232, -36, 56, 44, 32},
    {"enemiesSlash", Anchor::TopRight, -196, -36, 20, 44, 28},
    {"totalEnemiesText", Anchor::TopRight, -160, -36, 56, 44, 32},
    {"pause_game", Anchor::TopRight, -52, -46, 72, 72},
    {"airDropBtn", Anchor::TopRight, -72, -140, 120, 64},
    {"timerIntervalText", Anchor::TopRight, -72, -190, 170, 36, 22},
    {"extralive", Anchor::Top, 0, -110, 440, 60},
    {"headshotText", Anchor::Centre, 0, 175, 520, 70, 52},
    {"headScore", Anchor::Centre, 0, 120, 300, 50, 36},
    {"bodyScore", Anchor::Centre, 0, 150, 420, 50, 32},
    {"joystick", Anchor::BottomLeft, 175, 175, 240, 240},
    {"sliderSenstivity", Anchor::TopLeft, 175, -88, 290, 40},
    {"fire", Anchor::BottomRight, -150, 160, 190, 190},
    {"reload", Anchor::BottomRight, -352, 92, 112, 112},
    {"crounch", Anchor::BottomRight, -335, 252, 112, 112},
    {"jump", Anchor::BottomRight, -188, 338, 112, 112},
    {"run", Anchor::BottomRight, -480, 92, 112, 112},
    {"zoombtn", Anchor::Right, -72, 130, 112, 112},
    {"nextWeapon", Anchor::Right, -72, 10, 112, 112},
    {"use", Anchor::Bottom, 0, 175, 240, 76},
    {"aimingCrosshair", Anchor::Centre, 0, 0, 56, 56},
    {"minimapUi", Anchor::TopLeft, 115, -225, 190, 190},
    {"endscreenUi", Anchor::Centre, 0, 0, 1400, 800},
    {"missionComplete", Anchor::Centre, 0, 40, 1000, 110, 76},
    {"failedendscreenUi", Anchor::Centre, 0, 0, 1400, 800},
    {"failtext", Anchor::Centre, 0, 40, 1000, 110, 76},
    {"levelComplete", Anchor::Centre, 0, 0, 680, 520},
    {"levelComplete/title", Anchor::Centre, 0, 200, 620, 70, 48},
    {"levelComplete/killsCaption", Anchor::Centre, -120, 100, 280, 50, 30},
    {"CompletedRewardTexts[0]", Anchor::Centre, 160, 100, 200, 50, 34},
    {"levelComplete/headShotsCaption", Anchor::Centre, -120, 40, 280, 50, 30},
    {"CompletedRewardTexts[1]", Anchor::Centre, 160, 40, 200, 50, 34},
    {"levelComplete/totalCaption", Anchor::Centre, -120, -20, 280, 50, 30},
    {"CompletedRewardTexts[2]", Anchor::Centre, 160, -20, 200, 50, 34},
    {"levelComplete/Home", Anchor::Centre, -215, -170, 180, 76},
    {"NextLevel", Anchor::Centre, 0, -170, 220, 76},
    {"RetryCompleted", Anchor::Centre, 215, -170, 180, 76},
    {"levelFail", Anchor::Centre, 0, 0, 680, 520},
    {"levelFail/title", Anchor::Centre, 0, 200, 620, 70, 48},
    {"levelFail/killsCaption", Anchor::Centre, -120, 100, 280, 50, 30},
    {"FailedRewardTexts[0]", Anchor::Centre, 160, 100, 200, 50, 34},
    {"levelFail/headShotsCaption", Anchor::Centre, -120, 40, 280, 50, 30},
    {"FailedRewardTexts[1]", Anchor::Centre, 160, 40, 200, 50, 34},
    {"levelFail/totalCaption", Anchor::Centre, -120, -20, 280, 50, 30},
    {"FailedRewardTexts[2]", Anchor::Centre, 160, -20, 200, 50, 34},
    {"levelFail/Home", Anchor::Centre, -130, -170, 220, 76},
    {"Retry", Anchor::Centre, 130, -170, 220, 76},
    {"levelPause", Anchor::Centre, 0, 0, 600, 440},
    {"levelPause/title", Anchor::Centre, 0, 150, 540, 70, 52},
    {"levelPause/cashCaption", Anchor::Centre, -80, 60, 180, 50, 30},
    {"totalcash", Anchor::Centre, 80, 60, 200, 50, 34},
    {"resume_game", Anchor::Centre, 0, -40, 300, 80},
    {"PauseHome", Anchor::Centre, 0, -140, 300, 70},
    {"rewardedpanel", Anchor::Centre, 0, 0, 620, 480},
    {"rewardedpanel/title", Anchor::Centre, 0, 180, 560, 70, 48},
    {"continueImg", Anchor::Centre, 0, 40, 190, 190},
    {"watchVideo", Anchor::Centre, 0, -160, 460, 80},
    {"rateusPanel", Anchor::Centre, 0, 0, 640, 400},
    {"rateusPanel/title", Anchor::Centre, 0, 120, 580, 70, 42},
    {"rateusLink", Anchor::Centre, 0, 10, 300, 76},
    {"rateus", Anchor::Centre, -155, -110, 270, 64},
    {"closeRateusPanel", Anchor::Centre, 155, -110, 270, 64},
};

// What the mission's widgets say, and how their faces look.
constexpr Caption kPlayCaptions[] = {
    {"healthCaption", "HEALTH"},
    {"enemiesCaption", "ENEMIES"},
    {"enemiesSlash", "/"},
    {"pause_game", "", "pause"},
    {"airDropBtn", "GIFT", "gold"},
    {"extralive", "EXTRA LIFE: WATCH A VIDEO", "gold"},
    {"headScore", "+200"},
    {"bodyScore", "ENEMY DOWN"},
    {"sliderSenstivity", "LOOK SPEED"},
    {"fire", "FIRE", "danger"},
    {"reload", "RELOAD"},
    {"crounch", "CROUCH"},
    {"jump", "JUMP"},
    {"run", "RUN"},
    {"zoombtn", "ZOOM"},
    {"nextWeapon", "SWITCH"},
    {"use", "PICK UP", "accent"},
    {"aimingCrosshair", "", "crosshair"},
    {"endscreenUi", "", "panel"},
    {"failedendscreenUi", "", "panel"},
    {"levelComplete", "", "panel"},
    {"levelComplete/title", "LEVEL COMPLETE"},
    {"levelComplete/killsCaption", "KILLS"},
    {"levelComplete/headShotsCaption", "HEAD SHOTS"},
    {"levelComplete/totalCaption", "TOTAL"},
    {"levelComplete/Home", "HOME"},
    {"NextLevel", "NEXT LEVEL", "accent"},
    {"RetryCompleted", "RETRY"},
    {"levelFail", "", "panel"},
    {"levelFail/title", "MISSION FAILED"},
    {"levelFail/killsCaption", "KILLS"},
    {"levelFail/headShotsCaption", "HEAD SHOTS"},
    {"levelFail/totalCaption", "TOTAL"},
    {"levelFail/Home", "HOME"},
    {"Retry", "RETRY", "accent"},
    {"levelPause", "", "panel"},
    {"levelPause/title", "PAUSED"},
    {"levelPause/cashCaption", "CASH"},
    {"resume_game", "RESUME", "accent"},
    {"PauseHome", "HOME"},
    {"rewardedpanel", "", "panel"},
    {"rewardedpanel/title", "CONTINUE?"},
    {"continueImg", "", "ring"},
    {"watchVideo", "WATCH A VIDEO TO CONTINUE", "gold"},
    {"rateusPanel", "", "panel"},
    {"rateusPanel/title", "ENJOYING THE GAME?"},
    {"rateusLink", "RATE US", "accent"},
    {"rateus", "5 STARS"},
    {"closeRateusPanel", "NOT NOW"},
};

// Binds one button to two InputControl methods, one for the press and one for the release, such as
// fire and stop_fire. The listeners hold a Ref and look it up on each event, so a press that comes
// after the input component has gone does nothing.
void holdControl(World& world, const std::string& name, GameObject& parent, InputControl& input,
                 void (InputControl::*press)(), void (InputControl::*release)()) {
    auto& control = node(world, name, parent).addComponent<engine::HoldButton>();
    const Ref<InputControl> target = engine::makeRef(input);
    control.onPress.addListener([target, press] {
        if (InputControl* t = target.get()) (t->*press)();
    });
    // The release needs a listener of its own; without it a held control such as fire would never
    // get its stop_fire.
    control.onRelease.addListener([target, release] {
        if (InputControl* t = target.get()) (t->*release)();
    });
}

// The name serves twice, as the object's name and as the clip's. With playWhenShown left false the
// source waits until something plays it; with true, activating the object is enough to start it,
// which the looping warnings in buildHud depend on.
Ref<engine::AudioSource> sound(World& world, const std::string& name, GameObject& parent, bool loop,
                               bool playWhenShown = false) {
    auto& source = node(world, name, parent).addComponent<engine::AudioSource>();
    source.clip = engine::AudioClip{name, loop ? 8.0f : 3.0f};
    source.loop = loop;
    source.playOnAwake = playWhenShown;
    return engine::makeRef(source);
}

// Labels created empty here, such as healthCaption, get their words from kPlayCaptions at the end
// of buildPlayHud, and the mission keeps no reference to them. It does keep the ones that change
// during play: the time, the two enemy counts and the health bar.
void buildStatus(World& world, GameObject& gamePlayUi, gamePlayManager& mission) {
    mission.timerText = label(world, "timerText", gamePlayUi, "TIME");
    mission.timeTxt = label(world, "timeTxt", gamePlayUi, "");
    label(world, "healthCaption", gamePlayUi, "");
    mission.healthImage = filledImage(world, "healthImage", gamePlayUi);
    mission.healthImage->color = kHealthGreen;
    label(world, "enemiesCaption", gamePlayUi, "");
    mission.remainingEnemiesText = label(world, "remainingEnemiesText", gamePlayUi, "0");
    label(world, "enemiesSlash", gamePlayUi, "");
    mission.totalEnemiesText = label(world, "totalEnemiesText", gamePlayUi, "0");
    mission.bodyScore = node(world, "bodyScore", gamePlayUi, false).ref();
    mission.headScore = node(world, "headScore", gamePlayUi, false).ref();
    mission.headshotText = label(world, "headshotText", gamePlayUi, "HEADSHOT", false);
    mission.headshotText->color = engine::Color::red();
}

// The mission shows the button on the levels that offer the gift; the gift greys it out and
// shows the countdown beside it while it waits. The object keeps the mission's name for it.
void buildGiftButton(World& world, GameObject& gamePlayUi, gamePlayManager& mission, arsenal::SpinGift& gift) {
    // The click goes to the gift, not to the mission. Mission and gift then hold different handles
    // on the same button, the object and its Button component; the latter is dereferenced
    // unchecked below, which relies on the button helper having added one.
    GameObject& giftButton = button(world, "airDropBtn", gamePlayUi, gift, &arsenal::SpinGift::OnBtnRewardClick);
    mission.airDropBtn = giftButton.ref();
    gift.GiftBtn = engine::makeRef(*giftButton.getComponent<engine::Button>());
    // A child of the button, so hiding the button hides the countdown with it.
    gift.timerIntervalText = label(world, "timerIntervalText", giftButton, "00:00:00", false);
}

void buildGamePlayUi(World& world, GameObject& canvas, const PlayHudTargets& t) {
    gamePlayManager& mission = t.mission;
    GameObject& gamePlayUi = node(world, "gamePlayUi", canvas);
    mission.gamePlayUi = gamePlayUi.ref();
    buildStatus(world, gamePlayUi, mission);
    button(world, "pause_game", gamePlayUi, mission, &gamePlayManager::pause_game);
    buildGiftButton(world, gamePlayUi, mission, t.gift);
    mission.extralive =
        button(world, "extralive", gamePlayUi, mission, &gamePlayManager::extraLiveswatchVideo, false).ref();
}

void buildStick(World& world, GameObject& hoskUi, InputControl& input) {
    GameObject& stick = node(world, "joystick", hoskUi);
    input.joystick = engine::makeRef(stick.addComponent<kit::OnScreenStick>());
    node(world, "handle", stick);
    auto& slider = node(world, "sliderSenstivity", hoskUi).addComponent<engine::Slider>();
    // The range is set before the value, so 0.2 is taken against 0.05 to 1, and the lower bound
    // keeps the look speed from reaching zero. Setting without notifying keeps the starting value
    // from reaching listeners as if the player had moved the slider.
    slider.setMinValue(0.05f);
    slider.setMaxValue(1.0f);
    slider.setValueWithoutNotify(0.2f);
    input.sliderSenstivity = engine::makeRef(slider);
}

// Zoom and pick-up act once per click, so they are ordinary buttons; the other actions also need
// to know when the finger lifts and go through holdControl. The mission keeps both the whole
// HoskUi node and the zoom button, so it can hide zoom while the other controls stay.
void buildHoskUi(World& world, GameObject& canvas, gamePlayManager& mission, InputControl& input) {
    GameObject& hoskUi = node(world, "HoskUi", canvas);
    mission.HoskUi = hoskUi.ref();
    buildStick(world, hoskUi, input);
    mission.zoombtn = button(world, "zoombtn", hoskUi, input, &InputControl::zoom).ref();
    // The pick-up button, shown only while the aim rests on something that can be taken.
    button(world, "use", hoskUi, input, &InputControl::use, false);
    holdControl(world, "fire", hoskUi, input, &InputControl::fire, &InputControl::stop_fire);
    holdControl(world, "reload", hoskUi, input, &InputControl::reload, &InputControl::stop_reload);
    holdControl(world, "run", hoskUi, input, &InputControl::run, &InputControl::stop_run);
    holdControl(world, "jump", hoskUi, input, &InputControl::jump, &InputControl::jump_stop);
    holdControl(world, "crounch", hoskUi, input, &InputControl::crounch, &InputControl::stop_crounch);
    holdControl(world, "nextWeapon", hoskUi, input, &InputControl::nextWeapon, &InputControl::stop_nextWeapon);
}

// The HUD canvas, the hit marker, the map canvas and the two warning sounds hang from root side by
// side, so each can be shown without the others. The HUD canvas starts inactive, and the hand-over
// receives the reference needed to switch it on; the hit marker lies outside it and does not
// depend on it being shown.
void buildHud(World& world, GameObject& root, const PlayHudTargets& t) {
    GameObject& canvas = node(world, "canvasUi", root, false);
    canvas.addComponent<engine::Canvas>();
    t.handOver.canvasUi = canvas.ref();
    buildGamePlayUi(world, canvas, t);
    buildHoskUi(world, canvas, t.mission, t.input);

    // On the HUD's canvas, so the bullet camera hides it with the rest.
    GameObject& cross = node(world, "crossOver", canvas, false);
    t.handOver.crossOver = cross.ref();
    // The weapon set is looked up once, here, so it must already be under the eye when the HUD is
    // built. Without one, crossOver stays empty and no aimingCrosshair is made.
    if (auto* weapons = t.eye.getComponentInChildren<kit::KitWeaponSet>(true)) {
        weapons->crosshair = node(world, "aimingCrosshair", cross).ref();
    }
    t.handOver.hitmarker = node(world, "hitmarker", root, false).ref();

    GameObject& map = node(world, "canvasMap", root);
    // Only the Canvas component is disabled, not the object, so the minimap below it stays active
    // while nothing is drawn.
    map.addComponent<engine::Canvas>().setEnabled(false);
    t.handOver.canvasMap = map.ref();
    GameObject& minimap = node(world, "minimapUi", map);
    minimap.addComponent<engine::RawImage>().texture = "minimapCamera";
    minimap.addComponent<kit::KitMinimap>();
    t.mission.minimapUi = minimap.ref();

    // The mission gets the object, not the audio source: switching the object on starts the
    // looping warning and switching it off ends it. Hence both warnings are set to play when shown
    // and then put to sleep at once.
    t.mission.timerSound = sound(world, "timerSound", root, true, true)->gameObject().ref();
    t.mission.timerSound->setActive(false);
    t.mission.healthlowSound = sound(world, "healthlowSound", root, true, true)->gameObject().ref();
    t.mission.healthlowSound->setActive(false);
}

// Serves both outcomes: won selects the mission field that receives the panel, the prefix of the
// number labels and the buttons. texts is the mission's own array, filled in place. Its order must
// stay that of kRewardRows: for a win, i = 1 pairs headShotsCaption with CompletedRewardTexts[1].
void buildRewardPanel(World& world, GameObject& panels, const std::string& name, gamePlayManager& mission,
                      std::array<Ref<engine::Text>, 3>& texts, bool won) {
    GameObject& panel = node(world, name, panels, false);
    (won ? mission.levelComplete : mission.levelFail) = panel.ref();
    label(world, "title", panel, "");
    const std::string prefix = won ? "CompletedRewardTexts" : "FailedRewardTexts";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        label(world, kRewardRows[i], panel, "");
        texts[i] = label(world, element(prefix, i), panel, "0");
    }
    // Both reward panels have a child of this name, so the tables reach it by path, as
    // levelComplete/Home and levelFail/Home.
    button(world, "Home", panel, mission, &gamePlayManager::Home);
    if (won) {
        button(world, "NextLevel", panel, mission, &gamePlayManager::NextLevel);
        button(world, "RetryCompleted", panel, mission, &gamePlayManager::RetryCompleted);
    } else {
        button(world, "Retry", panel, mission, &gamePlayManager::Retry);
    }
}

// Each outcome gets a banner and a reward panel, built hidden and apart so that the mission can
// show either by itself. The mission also keeps failtext, so the words of a failure can be changed
// later, while those of a win are fixed here.
void buildEndScreens(World& world, GameObject& panels, gamePlayManager& mission) {
    GameObject& won = node(world, "endscreenUi", panels, false);
    label(world, "missionComplete", won, "MISSION COMPLETE")->color = kWinGold;
    mission.endscreenUi = won.ref();
    GameObject& lost = node(world, "failedendscreenUi", panels, false);
    mission.failtext = label(world, "failtext", lost, "LEVEL FAILED!");
    mission.failtext->color = kFailRed;
    mission.failedendscreenUi = lost.ref();
    buildRewardPanel(world, panels, "levelComplete", mission, mission.CompletedRewardTexts, true);
    buildRewardPanel(world, panels, "levelFail", mission, mission.FailedRewardTexts, false);
}

// Three independent dialogs: the pause, the offer to continue and the request for a rating. Each
// starts hidden and is handed to the mission by reference, and its buttons call back into the
// mission, so no decision is taken here.
void buildModalPanels(World& world, GameObject& panels, gamePlayManager& mission) {
    GameObject& pause = node(world, "levelPause", panels, false);
    mission.levelPause = pause.ref();
    label(world, "title", pause, "");
    label(world, "cashCaption", pause, "");
    mission.totalcash = label(world, "totalcash", pause, "0");
    button(world, "resume_game", pause, mission, &gamePlayManager::resume_game);
    button(world, "PauseHome", pause, mission, &gamePlayManager::PauseHome);

    GameObject& revive = node(world, "rewardedpanel", panels, false);
    mission.rewardedpanel = revive.ref();
    label(world, "title", revive, "");
    mission.continueImg = filledImage(world, "continueImg", revive);
    // The fill component sits on the ring image's own object inside the hidden panel, so it
    // becomes active only when the offer is shown.
    auto& ring = mission.continueImg->gameObject().addComponent<engine::RealTimeFill>();
    ring.seconds = kReviveSeconds;
    // A phone's video covers the game; the offer waits for it rather than running out behind it.
    ring.holdWhile = [&world] { return shell::GameServices::of(world).videoShowing(); };
    button(world, "watchVideo", revive, mission, &gamePlayManager::watchVideo);

    GameObject& rating = node(world, "rateusPanel", panels, false);
    rating.addComponent<engine::Animator>().play("showRate");
    mission.rateusPanel = rating.ref();
    label(world, "title", rating, "");
    button(world, "closeRateusPanel", rating, mission, &gamePlayManager::closeRateusPanel);
    button(world, "rateusLink", rating, mission, &gamePlayManager::rateusLink);
    button(world, "rateus", rating, mission, &gamePlayManager::rateus);
}

// This canvas sorts above the HUD's, which keeps its default order, so an open panel covers the
// controls. The panels node itself stays active; each panel below it is hidden on its own.
void buildPanels(World& world, GameObject& root, gamePlayManager& mission) {
    GameObject& panels = node(world, "panels", root);
    panels.addComponent<engine::Canvas>().sortingOrder = 1;
    buildEndScreens(world, panels, mission);
    buildModalPanels(world, panels, mission);
}

// The object is hidden once the particle system is on it, so the effect shows nothing until the
// holder of the returned reference switches it on.
Ref<GameObject> effect(World& world, const std::string& name, GameObject& parent) {
    GameObject& object = node(world, name, parent);
    object.addComponent<engine::ParticleSystem>();
    object.setActive(false);
    return object.ref();
}

// Sets up what belongs to the scene rather than to a canvas: effects, cameras, the soldier objects
// and a position mark. weaponCam hangs from the eye and so follows the view, whereas the other
// objects made here belong to root and go when it goes.
void buildStage(World& world, GameObject& root, const PlayHudTargets& t) {
    t.mission.healthParticle = effect(world, "healthParticle", root);
    t.mission.imapctBlood = effect(world, "imapctBlood", root);
    t.handOver.rope = node(world, "rope", root).ref();
    GameObject& hands = node(world, "handsCam", root);
    // A camera with a higher depth draws later, so the hands appear over the picture of a camera
    // with a lower one.
    hands.addComponent<engine::Camera>().depth = 1.0f;
    t.handOver.handsCam = hands.ref();
    GameObject& weaponCam = node(world, "weaponCam", t.eye);
    // The object stays active and only its camera is off, so enabling that one component is enough
    // to bring up this view.
    weaponCam.addComponent<engine::Camera>().setEnabled(false);
    t.handOver.weaponCam = weaponCam.ref();

    GameObject& arrival = node(world, "comingSoldier", root, false);
    arrival.addComponent<engine::Animator>().play("arrive");
    t.mission.comingSoldier = arrival.ref();
    GameObject& soldier = node(world, "soldier", root);
    t.mission.winloseAnimator = engine::makeRef(soldier.addComponent<engine::Animator>());
    t.mission.soldier = soldier.ref();
    GameObject& mark = node(world, "pos", root);
    mark.transform().setPosition({0.0f, 0.0f, 3.0f});
    t.mission.pos = mark.ref();
}

// Only the first music track loops, so Musics[0] is the one that can run on under a whole mission
// while the later ones end by themselves. None of these sources starts on its own, since
// playWhenShown is left at false.
void buildAudio(World& world, GameObject& root, const PlayHudTargets& t) {
    GameObject& audio = node(world, "audio", root);
    for (std::size_t i = 0; i < t.mission.Musics.size(); ++i) {
        t.mission.Musics[i] = sound(world, element("Musics", i), audio, i == 0);
    }
    t.mission.dog_bark = sound(world, "dog_bark", audio, false);
    t.mission.wolf_sound = sound(world, "wolf_sound", audio, false);
    t.mission.wind_sound = sound(world, "wind_sound", audio, false);
    t.handOver.letsGo = sound(world, "letsGo", audio, false);
}

}  // namespace

// Writes into the components that targets refers to, so they must exist before the call, and the
// screen references they hold are complete only after it returns.
void buildPlayHud(World& world, const PlayHudTargets& targets) {
    GameObject& root = world.createObject("screens");
    buildHud(world, root, targets);
    buildPanels(world, root, targets.mission);
    buildStage(world, root, targets);
    buildAudio(world, root, targets);
    targets.mission.gameSkyboxes = {"NightSky", "DaySky", "BrightDaySky", "SnowSky"};
    // Placement and captions come last because both tables address nodes by name under root, so
    // the whole tree has to exist by then. For instance, fire takes its offsets -150 and 160 and
    // its size of 190 by 190 from its layout row, then the word FIRE and the danger look from its
    // caption row. Renaming a node above means renaming its rows too.
    layOut(root, kPlayLayout);
    caption(root, kPlayCaptions);
}

}  // namespace outpost::game::scenes
