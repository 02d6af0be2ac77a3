/*
 * Builds a throwaway object for one sound: the source gets the clip, volume and pitch, the
 * KitAudio beside it the spatial settings, and a delayed destroy ends both.
 */
#include "game/kit/KitAudio.hpp"

#include <algorithm>

#include "engine/media/AudioSource.hpp"
#include "engine/scene/World.hpp"

namespace outpost::game::kit {

namespace {
// Keeps a clip played at a near-zero pitch from holding its object for ever.
constexpr float kMinPitch = 0.01f;
}  // namespace

KitAudio& KitAudio::playClipAt(engine::World& world, const engine::AudioClip& clip, engine::Vec3 position, float volume,
                               float blend, float pitch, float minDistance, float maxDistance) {
    engine::GameObject& object = world.createObject("OneShotAudio");
    object.transform().setPosition(position);
    auto& source = object.addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    auto& sound = object.addComponent<KitAudio>();
    sound.clip = clip;
    sound.spatialBlend = blend;
    sound.minDistance = minDistance;
    sound.maxDistance = maxDistance;
    source.play();
    // Pitch scales the playing time: a 2 s clip at pitch 0.5 needs 4 s. A pitch of zero or below
    // is divided as 0.01, giving 200 s.
    world.destroy(object, clip.lengthSeconds / std::max(pitch, kMinPitch));
    return sound;
}

}  // namespace outpost::game::kit
