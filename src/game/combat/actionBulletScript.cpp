/*
 * Plays the finishing shot as a small sequence that takes over the screen and the time scale.
 * awake hides the canvases and switches off the usual cameras, update flies the object towards the
 * kit's impact object, and arrive shows the hit and schedules destroyThis, which gives everything
 * back. If the impact object is missing, endWithoutImpact ends the shot early. Arrival is handled
 * again on later frames, so flags guard the steps that must happen once.
 */
#include "game/combat/actionBulletScript.hpp"

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/combat/NpcLook.hpp"
#include "game/kit/KitEffects.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::combat {

using engine::GameObject;
using engine::Vec3;

namespace {

std::string shaderNamed(engine::World& world, std::string_view name) {
    const std::string* found = world.media().materials.findShader(name);
    return found ? *found : std::string();
}

// Only the Camera components are switched, not their objects, and the same tag search serves both
// directions.
void switchCameras(engine::World& world, bool on) {
    for (std::string_view tag : {actionBulletScript::kMainCameraTag, actionBulletScript::kWeaponCameraTag}) {
        for (GameObject* object : world.findGameObjectsWithTag(tag)) {
            if (auto* camera = object->getComponent<engine::Camera>()) camera->setEnabled(on);
        }
    }
}

// The reference is kept so that destroyThis can show the canvas again without another search; it
// is empty when no object has the tag.
engine::Ref<GameObject> hiddenCanvas(engine::World& world, std::string_view tag) {
    GameObject* canvas = world.findWithTag(tag);
    if (!canvas) return {};
    canvas->setActive(false);
    return canvas->ref();
}

}  // namespace

void actionBulletScript::awake() {
    isAction = false;
    instance() = engine::makeRef(*this);
    mainCanvas = hiddenCanvas(world(), kMainCanvasTag);
    uiCanvas = hiddenCanvas(world(), kUiCanvasTag);
    // fireHold is not among the polled buttons, so a held trigger would otherwise stay set until
    // its own stop handler runs.
    if (InputControl* input = InputControl::instance().get()) input->stop_fire();
    playState(kFlightState);
    const Vec3 angles = transform().eulerAngles();
    // Drops the roll and keeps the other two angles: (10, 90, 35) becomes (10, 90, 0).
    transform().setRotation(engine::Quat::euler(angles.x, angles.y, 0.0f));
    if (mySource && world().store().getInt(shell::kMusicKey) != 0) mySource->mute = true;
    shader1 = shaderNamed(world(), LocationDamage::kXrayShader);
    shader2 = shaderNamed(world(), LocationDamage::kStandardShader);
    switchCameras(world(), false);
}

void actionBulletScript::update() {
    // The steps are per frame, not per second. The last step of 20 may carry speed past kTopSpeed,
    // by less than 20.
    if (speed <= kSlowRampEnd) {
        speed += 1.0f;
    } else if (speed < kTopSpeed) {
        speed += 20.0f;
    }
    GameObject* target = impact();
    if (!target) {
        endWithoutImpact();
        return;
    }
    const Vec3 at = target->transform().position();
    // Measured before this frame's move, so a flight that comes within reach now is treated as
    // arrived on the next frame.
    if (Vec3::distance(transform().position(), at) <= kArrivalDistance) {
        arrive();
    } else {
        if (GameObject* blood = imapctBlood()) blood->setActive(false);
        time().timeScale = kFlightTimeScale;
    }
    // Also runs after arrival, closing the remaining gap. moveTowards stops at the target, so even
    // a high speed does not overshoot it.
    transform().setPosition(Vec3::moveTowards(transform().position(), at, time().deltaTime * speed));
}

void actionBulletScript::destroyThis() {
    // isAction marks the shot as ended, so a second call cannot restore the screen or destroy the
    // object again.
    if (isAction) return;
    switchCameras(world(), true);
    engine::setShown(mainCanvas, true);
    engine::setShown(uiCanvas, true);
    isAction = true;
    world().destroy(gameObject());
    // Only a won mission's end screens take over from the half-speed arrival.
    const auto* mission = shell::gamePlayManager::instance().get();
    if (!mission || !mission->IsLevelComplete) restoreTimeScale();
}

// The reverse of showXray: it puts the standard shader back on the last enemy and hides the
// overlay.
void actionBulletScript::headtempFunc() {
    const GameObject* enemy = LocationDamage::lastEnemy().get();
    if (GameObject* root = enemy ? npcRootOf(*enemy) : nullptr) setNpcLook(*root, shader2, false);
}

void actionBulletScript::arrive() {
    if (!isOnce1) {
        isOnce1 = true;
        burst();
    }
    // Comes after burst and outside the one-time guards, so the x-ray look is applied again on
    // each arrived frame.
    if (fatalHeadShot()) showXray();
    playState(kArrivalState);
    if (transform().childCount() > 0) transform().child(0).gameObject().setActive(false);
    time().timeScale = kArrivalTimeScale;
    if (!isOnce) {
        isOnce = true;
        playDeathSound();
    }
    // Scheduled on the first arrived frame only, so kEndSeconds counts from the arrival and not
    // from the latest frame.
    if (!ending_) {
        ending_ = true;
        invoke(&actionBulletScript::destroyThis, kEndSeconds);
    }
}

void actionBulletScript::burst() {
    if (GameObject* blood = imapctBlood()) {
        // The parent is shown before its children emit, because update keeps it inactive during
        // the flight.
        blood->setActive(true);
        auto* effects = world().findObjectOfType<kit::KitEffects>();
        for (int i = 0; i < blood->transform().childCount(); ++i) {
            auto* system = blood->transform().child(i).gameObject().getComponent<engine::ParticleSystem>();
            if (!system) continue;
            // Overwritten for each system found, so partSys ends up naming the last one.
            partSys = engine::makeRef(*system);
            if (effects) effects->emitRotated(*system, Vec3::zero());
        }
    }
    // LocationDamage skips its own head-shot sound when it hands the kill over, so it is played
    // here instead.
    if (fatalHeadShot() && mySource && headShot) mySource->playOneShot(*headShot);
}

void actionBulletScript::showXray() {
    const GameObject* enemy = LocationDamage::lastEnemy().get();
    if (GameObject* root = enemy ? npcRootOf(*enemy) : nullptr) setNpcLook(*root, shader1, true);
}

void actionBulletScript::playDeathSound() {
    kit::KitNpcDamage* npc = kit::KitNpcDamage::current().get();
    auto* source = npc ? npc->getComponent<engine::AudioSource>() : nullptr;
    // source is null whenever npc is, so testing source also covers the access to npc.
    if (source && npc->dieSound) source->playOneShot(*npc->dieSound);
}

void actionBulletScript::playState(std::string_view state) {
    auto* animator = actionCam ? actionCam->getComponent<engine::Animator>() : nullptr;
    // The arrival is played every arrived frame; once in the state it stays there.
    if (animator && animator->currentState() != state) animator->play(state);
}

void actionBulletScript::endWithoutImpact() {
    if (isAction) return;
    destroyThis();
    // destroyThis leaves the time scale alone after a won mission; here it is restored in that
    // case too, so the flight's slow motion does not linger.
    restoreTimeScale();
}

void actionBulletScript::restoreTimeScale() {
    // Panels that froze the scene keep it frozen; otherwise play goes on at full speed.
    const auto* mission = shell::gamePlayManager::instance().get();
    const bool frozen = mission && (mission->Ispause || engine::isShown(mission->rewardedpanel) ||
                                    engine::isShown(mission->levelComplete) || engine::isShown(mission->levelFail));
    time().timeScale = frozen ? 0.0f : 1.0f;
}

// True only when the last enemy part was marked by headShotKill while the finishing shot was
// running; a body-shot kill does not set the mark.
bool actionBulletScript::fatalHeadShot() const {
    const GameObject* enemy = LocationDamage::lastEnemy().get();
    const auto* part = enemy ? enemy->getComponent<LocationDamage>() : nullptr;
    return part && part->headState;
}

// Searched for on each call, so update notices when the impact object disappears during the
// flight.
GameObject* actionBulletScript::impact() const {
    const auto* effects = world().findObjectOfType<kit::KitEffects>();
    return effects ? effects->impactObj.get() : nullptr;
}

GameObject* actionBulletScript::imapctBlood() const {
    const auto* mission = shell::gamePlayManager::instance().get();
    return mission ? mission->imapctBlood.get() : nullptr;
}

}  // namespace outpost::game::combat
