#include "combat/HealthPickup.hpp"

#include "platform/kit/KitAudio.hpp"
#include "platform/kit/KitCamera.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/media/Camera.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "shell/gamePlayManager.hpp"

namespace outpost::combat {

namespace {

// Volume, blend, pitch and the distances of the pick-up sound.
constexpr float kSoundVolume = 0.75f;
constexpr float kSoundBlend = 1.0f;
constexpr float kSoundPitch = 1.0f;
constexpr float kSoundMinDistance = 1.0f;
constexpr float kSoundMaxDistance = 500.0f;

void showHealthEffect(bool shown) {
    if (const auto* mission = shell::gamePlayManager::instance().get()) {
        platform::setShown(mission->healthParticle, shown);
    }
}

}  // namespace

void HealthPickup::start() {
    if (platform::GameObject* found = world().findWithTag(platform::KitPlayer::kTag)) user = found->ref();
    invoke(&HealthPickup::itemDestroy, kLifeSeconds);
    const platform::Camera* eye = platform::Camera::main(world());
    const auto* view = eye ? eye->getComponent<platform::KitCamera>() : nullptr;
    if (platform::KitPlayer* found = view ? view->player() : nullptr) player = platform::makeRef(*found);
}

void HealthPickup::fixedUpdate() {
    const platform::GameObject* taker = world().findWithTag(platform::KitPlayer::kTag);
    if (!taker) return;
    const float distance = platform::Vec3::distance(taker->transform().position(), transform().position());
    gameObject().layer =
        distance < kVisibleDistance ? platform::Physics::kDefaultLayer : platform::Physics::kIgnoreRaycastLayer;
}

void HealthPickup::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().tag == platform::KitPlayer::kTag) PickUpItem(other.gameObject());
}

void HealthPickup::PickUpItem(platform::GameObject& taker) {
    // Without a kit player there is no one to heal, and the pack stays for whoever comes.
    if (!player) return;
    user = taker.ref();
    showHealthEffect(true);
    // The pack may be gone before the effect ends, and its own delayed calls with it; the
    // mission controller outlives both.
    if (auto* mission = shell::gamePlayManager::instance().get()) {
        world().scheduler().schedule(
            mission, platform::InvokeKey::of(&HealthPickup::offHealthParticle), [] { showHealthEffect(false); },
            kEffectSeconds, -1.0f);
    }
    player->heal(healthToAdd);
    if (pickupSound) {
        platform::KitAudio::playClipAt(world(), *pickupSound, transform().position(), kSoundVolume, kSoundBlend,
                                       kSoundPitch, kSoundMinDistance, kSoundMaxDistance);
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

}  // namespace outpost::combat
