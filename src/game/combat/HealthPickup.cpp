#include "game/combat/HealthPickup.hpp"

#include "engine/media/Camera.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitAudio.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::combat {

namespace {

// Volume, blend, pitch and the distances of the pick-up sound.
constexpr float kSoundVolume = 0.75f;
constexpr float kSoundBlend = 1.0f;
constexpr float kSoundPitch = 1.0f;
constexpr float kSoundMinDistance = 1.0f;
constexpr float kSoundMaxDistance = 500.0f;

void showHealthEffect(bool shown) {
    if (const auto* mission = shell::gamePlayManager::instance().get()) {
        engine::setShown(mission->healthParticle, shown);
    }
}

}  // namespace

void HealthPickup::start() {
    if (engine::GameObject* found = world().findWithTag(kit::KitPlayer::kTag)) user = found->ref();
    invoke(&HealthPickup::itemDestroy, kLifeSeconds);
    const engine::Camera* eye = engine::Camera::main(world());
    const auto* view = eye ? eye->getComponent<kit::KitCamera>() : nullptr;
    if (kit::KitPlayer* found = view ? view->player() : nullptr) player = engine::makeRef(*found);
}

void HealthPickup::fixedUpdate() {
    const engine::GameObject* taker = world().findWithTag(kit::KitPlayer::kTag);
    if (!taker) return;
    const float distance = engine::Vec3::distance(taker->transform().position(), transform().position());
    gameObject().layer =
        distance < kVisibleDistance ? engine::Physics::kDefaultLayer : engine::Physics::kIgnoreRaycastLayer;
}

void HealthPickup::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag == kit::KitPlayer::kTag) PickUpItem(other.gameObject());
}

void HealthPickup::PickUpItem(engine::GameObject& taker) {
    // Without a kit player there is no one to heal, and the pack stays for whoever comes.
    if (!player) return;
    user = taker.ref();
    showHealthEffect(true);
    // The pack may be gone before the effect ends, and its own delayed calls with it; the
    // mission controller outlives both.
    if (auto* mission = shell::gamePlayManager::instance().get()) {
        world().scheduler().schedule(
            mission, engine::InvokeKey::of(&HealthPickup::offHealthParticle), [] { showHealthEffect(false); },
            kEffectSeconds, -1.0f);
    }
    player->heal(healthToAdd);
    if (pickupSound) {
        kit::KitAudio::playClipAt(world(), *pickupSound, transform().position(), kSoundVolume, kSoundBlend, kSoundPitch,
                                  kSoundMinDistance, kSoundMaxDistance);
    }
    if (removeOnUse) {
        FreePooledObjects();
        world().destroy(gameObject());
    }
}

void HealthPickup::offHealthParticle() { showHealthEffect(false); }

void HealthPickup::itemDestroy() { world().destroy(gameObject()); }

void HealthPickup::FreePooledObjects() {
    // The kit leaves no decals or arrows stuck in objects, so a pack carries nothing pooled
    // that would have to outlive it.
}

}  // namespace outpost::game::combat
