/*
 * Runs a mission from its arrival to its end screens: update polls the state each frame, while
 * kills, buttons and delayed invokes drive the rest. The player's hit points decide the warning
 * and the revive offer; remainingEnemies and levelLoad's totalTime decide the outcome. A win
 * reaches levelCompleted, directly or through levelCOmpleteEndScreen, and a loss goes through
 * levelFailedEndScreen to levelFailed; both pay through payReward. Invokes count scaled time, so
 * the clock must be running for one to come due, whereas the routines wait in real seconds and
 * also work while it is frozen.
 */
#include "game/shell/gamePlayManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/levelLoad.hpp"
#include "game/shell/nextLevelData.hpp"
#include "game/shell/ropeOff.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::shell {

namespace {

using engine::Color;

// The warning covers hit points strictly between kReviveHealth and this value; at 10 or below the
// revive offer takes over.
constexpr float kLowHealth = 70.0f;
constexpr float kReviveHealth = 10.0f;
constexpr float kExtraLifeHitPoints = 240.0f;
constexpr float kWarningSeconds = 30.0f;
constexpr int kLevelReward = 500;
// Compared with the mode's level counter after the unlock, so it is the newly raised value that
// counts.
constexpr int kRatingCounter = 4;
// The kit slots of the two scoped rifles (store indexes 3 and 8), which aim through their scope.
constexpr int kSniperSlot = 4;
constexpr int kSecondSniperSlot = 9;

constexpr Color grey(float level) { return {level, level, level, 1.0f}; }
constexpr Color kDayAmbient{0.7137255f, 0.7176471f, 0.91764706f, 1.0f};
constexpr Color kBrightDayAmbient{0.7764706f, 0.8156863f, 1.0f, 1.0f};
constexpr Color kModeThreeAmbient{0.79607844f, 0.84705883f, 1.0f, 1.0f};

void setVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (source) source->volume = volume;
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

// For example, level 7 and "failed" give level_7_failed.
std::string levelEvent(int level, std::string_view what) {
    return "level_" + std::to_string(level) + "_" + std::string(what);
}

// Minutes, then the seconds rounded half to even, e.g. 5:00, 12:07, 33:20. A rounding up to
// 60 seconds carries into the minutes, so the label never reads 4:60.
std::string timeText(float minutes, float seconds) {
    // With 299.6 s left the arguments are 4 and 59.6; 59.6 rounds to 60, which carries and gives
    // 5:00. With 125.7 s they are 2 and 5.7, which gives 2:06.
    auto whole = static_cast<int>(std::nearbyint(seconds));
    auto shownMinutes = static_cast<int>(minutes);
    if (whole >= 60) {
        whole -= 60;
        ++shownMinutes;
    }
    return std::to_string(shownMinutes) + (whole < 10 ? ":0" : ":") + std::to_string(whole);
}

}  // namespace

void gamePlayManager::awake() {
    world().media().listenerVolume = world().store().getInt(kSoundOnKey) == 1 ? 1.0f : 0.0f;
}

void gamePlayManager::start() {
    instance() = engine::makeRef(*this);
    findWeapons();
    if (modeNo() == 3) {
        // Night lighting needs mode 1 or 2, so the wolf scheduled here is never scheduled a second
        // time by setLighting.
        invokeRepeating(&gamePlayManager::windSound, 1.0f, 2.84f);
        invokeRepeating(&gamePlayManager::wolfSound, 10.0f, 14.0f);
    }
    setLighting();
    showFirstLevelBarrels();
    const int level = selectedLevel();
    const int local = modeLocalLevel(level);
    setShown(airDropBtn, local >= 4 && local <= kLevelsPerMode);
    world().store().setInt(kHeadRewardKey, 0);
    // The countdown is held from the first frame and runs only once this flag has been cleared.
    IstimerStop = true;
    const selectLevel* record = selectLevel::instance().get();
    // levelLoad gives the spawner the same npctoSpawn, so the count to kill matches the number to
    // spawn. Without a record both counts are 0.
    totalEnemies = remainingEnemies = record ? record->npctoSpawn : 0;
    setText(totalEnemiesText, std::to_string(totalEnemies));
    setText(remainingEnemiesText, std::to_string(remainingEnemies));
    // Keeps the cutscene only for levels up to 20 with a stored 1 and resets anything else to 0.
    // This has to come before arrival starts, since arrival reads the key.
    if (level > kLevelsPerMode || world().store().getInt(kCutsceneKey) != 1) {
        world().store().setInt(kCutsceneKey, 0);
    }
    startRoutine(arrival());
}

// Looks the kit up once, from the main camera. Any missing link leaves the remaining references
// empty, and their users cope: the zoom button stays as it is, currentWeapon returns null and
// update assumes full hit points.
void gamePlayManager::findWeapons() {
    const engine::Camera* camera = engine::Camera::main(world());
    const auto* control = camera ? camera->getComponent<kit::KitCamera>() : nullptr;
    if (!control || !control->weaponObj) return;
    weaponObj = control->weaponObj;
    if (auto* kitPlayer = control->player()) player_ = engine::makeRef(*kitPlayer);
    if (auto* set = weaponObj->getComponent<kit::KitWeaponSet>()) weaponSet = engine::makeRef(*set);
}

void gamePlayManager::setLighting() {
    // The upper bound is exclusive, so the draw is 0, 1 or 2. Only 0 can bring night, and only
    // from the fourth level of modes 1 and 2 onwards; on other levels 0 means a plain day.
    const int draw = random().range(0, 3);
    const int level = selectedLevel();
    auto& lighting = world().media().renderSettings;
    engine::GameObject* spotLight = findAnyObject(world(), "Spot Light");
    // The mode comes from SharedState and the level from the level record, so both are tested.
    const bool modeOneNight = modeNo() == 1 && level >= 4 && level <= 20;
    const bool modeTwoNight = modeNo() == 2 && level >= 24 && level <= 40;
    if (draw == 0 && (modeOneNight || modeTwoNight)) {
        lighting.ambientLight = grey(modeOneNight ? 0.27450982f : 0.19607843f);
        if (spotLight) spotLight->setActive(modeOneNight);
        invokeRepeating(&gamePlayManager::wolfSound, 10.0f, 14.0f);
        lighting.skybox = gameSkyboxes[0];
        IsLightOn = true;
    } else {
        if (spotLight) spotLight->setActive(false);
        setDayLighting(draw);
    }
    // Mode 3 overrides whatever was drawn above, but the sounds scheduled by the draw stay. The
    // test looks at the environment itself, so levelLoad must have opened the map before this
    // runs.
    const levelLoad* loader = levelLoad::instance().get();
    if (loader && isShown(loader->modes[2])) {
        lighting.skybox = gameSkyboxes[3];
        lighting.ambientLight = kModeThreeAmbient;
        IsLightOn = false;
    }
}

// A draw of 0 gets here on levels that have no night and gives the ordinary day without the dog; 1
// gives the same day with it, and 2 the bright day with it.
void gamePlayManager::setDayLighting(int draw) {
    auto& lighting = world().media().renderSettings;
    const bool bright = draw == 2;
    lighting.ambientLight = bright ? kBrightDayAmbient : kDayAmbient;
    lighting.skybox = gameSkyboxes[bright ? 2 : 1];
    IsLightOn = false;
    if (draw != 0) invokeRepeating(&gamePlayManager::dogBrak, 5.0f, 7.0f);
}

void gamePlayManager::showFirstLevelBarrels() {
    if (modeLocalLevel(selectedLevel()) != 1) return;
    barrels.clear();
    for (engine::GameObject* barrel : world().findGameObjectsWithTag("barrel")) {
        barrels.push_back(barrel->ref());
        // A barrel without children is still recorded in the list; there is just nothing on it to
        // show.
        if (barrel->transform().childCount() > 0) barrel->transform().child(0).gameObject().setActive(true);
    }
}

// Plays the opening with the game frozen, then starts the mission proper. Both branches end in the
// same hand-over.
engine::Routine gamePlayManager::arrival() {
    if (world().store().getInt(kCutsceneKey) == 1) {
        setShown(comingSoldier, true);
        time().timeScale = 0.0f;
        // The wait has to be in real seconds, because scaled time stands still at a timeScale of
        // 0.
        co_await engine::waitRealSeconds(10.0);
    } else {
        setShown(comingSoldier, false);
    }
    time().timeScale = 1.0f;
    if (ropeOff* handOver = ropeOff::instance().get()) handOver->ourhands();
    // Scheduled after the clock is running again, so the music starts five game seconds after the
    // hand-over, not during the cutscene.
    invoke(&gamePlayManager::warSound, 5.0f);
}

// The order matters: the countdown and the revive timeout may fail the mission, and offerRevive
// must come after them to see the hit points they set to 0. The health bar comes last and so shows
// a refill made in the same frame.
void gamePlayManager::update() {
    updateZoomButton();
    const kit::KitPlayer* kitPlayer = player();
    // Without a player the full 300 keeps the low-health warning off.
    const float hitPoints = kitPlayer ? kitPlayer->hitPoints : kFullHitPoints;
    updateLowHealth(hitPoints);
    showTime();
    if (!IstimerStop) countDown();
    setText(remainingEnemiesText, std::to_string(remainingEnemies));
    checkReviveTimeout();
    offerRevive();
    if (healthImage && player()) healthImage->setFillAmount(player()->hitPoints / kFullHitPoints);
}

void gamePlayManager::updateZoomButton() {
    if (!weaponObj || !weaponSet) return;
    const int slot = weaponSet->currentWeapon;
    setShown(zoombtn, slot != kSniperSlot && slot != kSecondSniperSlot);
}

void gamePlayManager::updateLowHealth(float hitPoints) {
    // At 69 hit points the warning is on; at 70 or at 10 it is off. It is worked out anew each
    // frame, so it goes away by itself after healing, failure, completion or a pause.
    const bool warn =
        hitPoints > kReviveHealth && hitPoints < kLowHealth && !IsLevelFailed && !IsLevelComplete && !Ispause;
    setShown(healthlowSound, warn);
    setShown(extralive, warn);
    if (Ispause) setShown(timerSound, false);
}

// The countdown steps past zero on its last frame and is set back to zero on the next; the
// clock shows that frame as 0:00 rather than -1:00.
void gamePlayManager::showTime() {
    const levelLoad* loader = levelLoad::instance().get();
    const float left = loader ? std::max(loader->totalTime, 0.0f) : 0.0f;
    minutes = std::floor(left / 60.0f);
    seconds = std::fmod(left, 60.0f);
    setText(timeTxt, timeText(minutes, seconds));
}

void gamePlayManager::countDown() {
    levelLoad* loader = levelLoad::instance().get();
    if (!loader) return;
    // With 0.01 s left and a 0.016 s frame, the time drops to -0.006; the next frame ends up here
    // and settles the mission.
    if (loader->totalTime <= 0.0f) {
        timeUp();
        return;
    }
    loader->totalTime -= time().deltaTime;
    // The red label, the ticking and the quieter music start at 30 s. Below 1 s nothing is set any
    // more, but what was set before stays in force.
    if (loader->totalTime >= 1.0f && loader->totalTime <= kWarningSeconds) {
        if (timerText) timerText->color = Color::red();
        setShown(timerSound, true);
        setVolume(Musics[0], 0.1f);
    }
}

// Needs a live levelLoad, which countDown has already checked. Stopping the timer keeps this from
// running again on the next frame.
void gamePlayManager::timeUp() {
    levelLoad::instance()->totalTime = 0.0f;
    setShown(timerSound, false);
    IstimerStop = true;
    // Running out of time loses the mission only while enemies are left; with none left it counts
    // as a win.
    if (remainingEnemies > 0) {
        setText(failtext, "TIMES UP!");
        setShown(HoskUi, false);
        levelFailedEndScreen();
    } else {
        levelCompleted();
    }
}

// A full continueImg means the time to accept the revive is over. IsLevelFailed lets this happen
// once, so the failure screen and its delayed calls are not started again on later frames.
void gamePlayManager::checkReviveTimeout() {
    if (!isShown(rewardedpanel) || !continueImg || continueImg->fillAmount() < 1.0f || IsLevelFailed) return;
    IsLevelFailed = true;
    crosshairOff();
    setText(failtext, "LEVEL FAILED!");
    setShown(HoskUi, false);
    levelFailedEndScreen();
}

// Reads the hit points afresh: a mission that failed earlier in this frame has set them to 0,
// and must not be offered a revive on top of its failure screen.
void gamePlayManager::offerRevive() {
    kit::KitPlayer* kitPlayer = player();
    if (!kitPlayer) return;
    const float hitPoints = kitPlayer->hitPoints;
    if (hitPoints > kReviveHealth || hitPoints == 0.0f) return;
    setShown(rewardedpanel, true);
    setShown(HoskUi, false);
    // Keeps the real value, since the next line overwrites it.
    hitpointTemp = hitPoints;
    // The refill also stops the offer from repeating: update keeps running while the game is
    // frozen, and 300 is above the threshold.
    kitPlayer->hitPoints = kFullHitPoints;
    time().timeScale = 0.0f;
}

void gamePlayManager::NPCDeath() {
    --remainingEnemies;
    // The body score appears only for a kill that was not a headshot.
    if (!playerCombat || !playerCombat->headShotScored()) {
        setShown(bodyScore, true);
        invoke(&gamePlayManager::bodyScoreOff, 1.2f);
    }
    if (kit::KitWeapon* weapon = currentWeapon()) weapon->showAction();
    setText(remainingEnemiesText, std::to_string(remainingEnemies));
    const kit::KitPlayer* kitPlayer = player();
    // The last kill wins only if the player is above the revive threshold; at 10 hit points or
    // fewer the revive offer comes first.
    if (remainingEnemies <= 0 && kitPlayer && kitPlayer->hitPoints > kReviveHealth) {
        // Set at once, a second before the end screen, so that the low-health warning is already
        // silent during the delay.
        IsLevelComplete = true;
        crosshairOff();
        invoke(&gamePlayManager::levelCOmpleteEndScreen, 1.0f);
    }
}

// Counts a kill like NPCDeath but shows no score and skips the end screen, going straight to
// levelCompleted after three seconds.
void gamePlayManager::HoskAIDie() {
    --remainingEnemies;
    const kit::KitPlayer* kitPlayer = player();
    if (remainingEnemies <= 0 && kitPlayer && kitPlayer->hitPoints > kReviveHealth) {
        invoke(&gamePlayManager::levelCompleted, 3.0f);
    }
}

void gamePlayManager::bodyScoreOff() { setShown(bodyScore, false); }

void gamePlayManager::crosshairOff() {
    if (kit::KitWeapon* weapon = currentWeapon()) weapon->showAimingCrosshair = false;
}

void gamePlayManager::watchVideo() {
    // Developer mode grants the revive without a video.
    if (world().developerMode()) {
        rewardedVideo();
        return;
    }
    GameServices& services = GameServices::of(world());
    if (!services.videoReady()) return;
    SharedState& state = SharedState::of(world());
    state.isAdforCash = false;
    state.IstryGun = false;
    services.showVideo();
}

void gamePlayManager::extraLiveswatchVideo() {
    GameServices& services = GameServices::of(world());
    if (!services.videoReady()) return;
    if (playerCombat) playerCombat->releaseStick();
    SharedState& state = SharedState::of(world());
    state.isAdforCash = false;
    state.IstryGun = false;
    services.showVideo();
    // Makes rewardedVideo set 240 hit points. After watchVideo alone, the player keeps the 300
    // that offerRevive gave.
    isClickedextraLives = true;
}

// Undoes the revive offer: it brings the controls back, restarts the clock and closes the panel.
// With the panel closed, checkReviveTimeout can no longer fail the mission.
void gamePlayManager::rewardedVideo() {
    if (playerCombat) playerCombat->releaseAfterVideo();
    if (isClickedextraLives && player()) player()->hitPoints = kExtraLifeHitPoints;
    setShown(gamePlayUi, true);
    setShown(HoskUi, true);
    time().timeScale = 1.0f;
    setShown(rewardedpanel, false);
}

void gamePlayManager::dogBrak() { play(dog_bark); }

void gamePlayManager::wolfSound() { play(wolf_sound); }

void gamePlayManager::windSound() { play(wind_sound); }

void gamePlayManager::warSound() {
    if (!Musics[0]) return;
    Musics[0]->volume = 0.5f;
    Musics[0]->play();
}

void gamePlayManager::releaseControls() {
    if (playerCombat) playerCombat->releaseAtEnd();
}

// First stage of a win. The game keeps running behind this screen, so the four-second invoke can
// come due and lead to the reward panel.
void gamePlayManager::levelCOmpleteEndScreen() {
    releaseControls();
    setShown(timerSound, false);
    setShown(healthlowSound, false);
    setVolume(Musics[0], 0.0f);
    IstimerStop = true;
    setShown(HoskUi, false);
    setShown(minimapUi, false);
    setShown(gamePlayUi, false);
    setShown(endscreenUi, true);
    invoke(&gamePlayManager::continueEndscreen, 4.0f);
}

void gamePlayManager::continueEndscreen() {
    levelCompleted();
    play(Musics[3]);
}

void gamePlayManager::levelCompleted() {
    GameServices::of(world()).logEvent(levelEvent(selectedLevel(), "completed"));
    setShown(endscreenUi, false);
    levelReward = kLevelReward;
    payReward(levelReward, CompletedRewardTexts);
    setShown(levelComplete, true);
    // Must come before the counter is read below. With a current level of 3 and a counter of 3,
    // the unlock stores 4 and the rating panel follows.
    unlockNextLevel();
    invoke(&gamePlayManager::timescale, 0.01f);
    const std::string_view counterKey = modeLevelsKey(modeNo());
    engine::SettingsStore& store = world().store();
    // A mode without a counter key never asks for a rating, and neither does a game where
    // rateusLink has set its key.
    if (!counterKey.empty() && store.getInt(kRateUsPanelNotShowKey) == 0 &&
        store.getInt(counterKey) == kRatingCounter) {
        startRoutine(rating());
    }
}

// Pays the headshot cash collected in this mission plus the given reward. With 150 stored, a win
// pays 150 + 500 = 650 and a loss 150 + 0 = 150. The stored headshot cash is not cleared here but
// by start, at the next mission.
void gamePlayManager::payReward(int reward, const std::array<Label, 3>& texts) {
    engine::SettingsStore& store = world().store();
    headReward = store.getInt(kHeadRewardKey);
    // The sum stops at the integer limit instead of overflowing.
    totalReward = saturatingAdd(headReward, reward);
    addToStored(store, kCashKey, totalReward);
    // Enemies killed: 20 in total with 5 remaining shows 15.
    setText(texts[0], std::to_string(totalEnemies - remainingEnemies));
    setText(texts[1], std::to_string(headReward));
    setText(texts[2], std::to_string(totalReward));
}

// The counter may only grow, and only up to the mode's last level, whichever level was played.
void gamePlayManager::unlockNextLevel() {
    const int mode = modeNo();
    const std::string_view key = modeLevelsKey(mode);
    const int* current = SharedState::of(world()).currentLevelOfMode(mode);
    if (key.empty() || !current) return;
    engine::SettingsStore& store = world().store();
    const int counter = store.getInt(key);
    // With a counter of 5, finishing level 5 stores 6, while replaying level 2 changes nothing. At
    // level 20 the counter stays at 20.
    if (counter <= *current && counter < kLevelsPerMode) store.setInt(key, std::min(*current + 1, kLevelsPerMode));
}

void gamePlayManager::timescale() { time().timeScale = 0.0f; }

engine::Routine gamePlayManager::rating() {
    // Real seconds again, because levelCompleted freezes the game shortly after starting this
    // routine.
    co_await engine::waitRealSeconds(3.5);
    setShown(rateusPanel, true);
    co_await engine::waitRealSeconds(2.3);
    if (rateusPanel) {
        if (auto* animator = rateusPanel->getComponent<engine::Animator>()) animator->setEnabled(false);
    }
}

// First stage of a loss. The callers set failtext and hide HoskUi before coming here.
void gamePlayManager::levelFailedEndScreen() {
    setVolume(Musics[0], 0.1f);
    play(Musics[2]);
    setShown(timerSound, false);
    setShown(healthlowSound, false);
    IstimerStop = true;
    // Exactly 0 is the value offerRevive skips, so a failed mission gets no revive offer.
    if (player()) player()->hitPoints = 0.0f;
    setShown(rewardedpanel, false);
    setShown(minimapUi, false);
    setShown(gamePlayUi, false);
    setShown(failedendscreenUi, true);
    // The revive offer may have frozen the game, and at a timeScale of 0 the two invokes below
    // would never come due.
    time().timeScale = 1.0f;
    invoke(&gamePlayManager::crosshairOff, 1.0f);
    invoke(&gamePlayManager::FailedcontinueEndscreen, 3.0f);
}

void gamePlayManager::FailedcontinueEndscreen() {
    setVolume(Musics[0], 0.1f);
    setShown(healthlowSound, false);
    levelFailed();
}

// Last stage of a loss. Headshot cash is still paid, but the level reward is 0 and nothing is
// unlocked.
void gamePlayManager::levelFailed() {
    GameServices::of(world()).logEvent(levelEvent(selectedLevel(), "failed"));
    crosshairOff();
    setShown(failedendscreenUi, false);
    setShown(rewardedpanel, false);
    time().timeScale = 0.0f;
    levelReward = 0;
    payReward(levelReward, FailedRewardTexts);
    setShown(levelFail, true);
    setShown(HoskUi, false);
}

void gamePlayManager::pause_game() {
    GameServices::of(world()).logEvent(levelEvent(selectedLevel(), "paused"));
    setVolume(Musics[0], 0.0f);
    // update goes on running during a pause, so it needs this flag, not just the stopped clock, to
    // keep the low-health warning hidden.
    Ispause = true;
    if (playerCombat) playerCombat->stopFire();
    setShown(timerSound, false);
    setShown(HoskUi, false);
    setShown(minimapUi, false);
    setShown(gamePlayUi, false);
    setShown(levelPause, true);
    setText(totalcash, std::to_string(world().store().getInt(kCashKey)));
    time().timeScale = 0.0f;
}

// Does not bring the warnings back itself; update shows them again if their conditions still hold.
void gamePlayManager::resume_game() {
    setVolume(Musics[0], 0.5f);
    Ispause = false;
    setShown(HoskUi, true);
    setShown(minimapUi, true);
    setShown(gamePlayUi, true);
    setShown(levelPause, false);
    time().timeScale = 1.0f;
}

// Both keys are stored before the scene changes, so the menu finds them when it starts.
void gamePlayManager::goHome() {
    world().store().setInt(kModeAnimKey, 0);
    world().store().setInt(kNextLevelKey, 1);
    SharedState::loadMenu(world());
}

void gamePlayManager::Home() { goHome(); }

void gamePlayManager::PauseHome() { goHome(); }

void gamePlayManager::NextLevel() {
    // The next mission opens without the arrival scene. Retry leaves this key alone.
    world().store().setInt(kCutsceneKey, 0);
    if (nextLevelData* advance = nextLevelData::instance().get()) advance->nextLevelDataFunc();
}

void gamePlayManager::Retry() { world().scenes().loadScene(kPlaySceneIndex); }

void gamePlayManager::RetryCompleted() { world().scenes().loadScene(kPlaySceneIndex); }

// Only hides the panel, so it can come up again after a later win; rateusLink turns it off for
// good.
void gamePlayManager::closeRateusPanel() { setShown(rateusPanel, false); }

void gamePlayManager::rateusLink() {
    world().links().open(storeLink);
    world().store().setInt(kRateUsPanelNotShowKey, 1);
    setShown(rateusPanel, false);
}

void gamePlayManager::rateus() { world().links().open("#"); }

void gamePlayManager::soldierPos() {
    if (soldier && pos) {
        soldier->transform().setPosition(pos->transform().position());
        soldier->transform().setRotation(pos->transform().rotation());
    }
    if (winloseAnimator) winloseAnimator->play("lose");
}

kit::KitPlayer* gamePlayManager::player() const { return player_.get(); }

kit::KitWeapon* gamePlayManager::currentWeapon() const { return weaponSet ? weaponSet->current() : nullptr; }

// Without a level record this is 0, which is below the first level.
int gamePlayManager::selectedLevel() const {
    const selectLevel* record = selectLevel::instance().get();
    return record ? record->selectedLevel : 0;
}

int gamePlayManager::modeNo() const { return SharedState::of(world()).modeNo; }

}  // namespace outpost::game::shell
