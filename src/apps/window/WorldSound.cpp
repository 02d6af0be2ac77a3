/*
 * Drains the world's list of started sounds into mixer voices on each update, and remembers the
 * voices of looping sounds so that later updates can adjust or stop them.
 */
#include "apps/window/WorldSound.hpp"

#include <utility>

#include "engine/media/AudioSource.hpp"
#include "engine/media/MediaState.hpp"
#include "engine/scene/World.hpp"

namespace outpost::apps {

namespace {

constexpr float kClickVolume = 0.5f;

// A muted loop keeps its voice at volume 0 instead of being stopped, so unmuting only has to raise
// the volume.
float heardVolume(const engine::AudioSource& source) { return source.mute ? 0.0f : source.volume; }

}  // namespace

WorldSound::WorldSound(engine::World& world, render::Mixer& mixer) : world_(world), mixer_(mixer) {
    world_.media().recordSounds = true;
}

void WorldSound::update() {
    engine::MediaState& media = world_.media();
    mixer_.setMasterVolume(media.listenerVolume);
    for (const engine::SoundPlay& sound : std::exchange(media.soundsPlayed, {})) {
        // A source started again plays its loop from the top, not a second time over itself.
        if (sound.loop) stopLoopOf(sound.emitter.get());
        // The voice number of a sound that does not loop is dropped, as nothing adjusts it later.
        const int voice = mixer_.play(clips_.clip(sound.clip), sound.volume, sound.loop);
        if (sound.loop) loops_.push_back({sound.emitter, voice});
    }
    // Runs after the new sounds are in, so a loop whose source has already stopped again ends
    // within the same update.
    followLoops();
}

void WorldSound::stopLoopOf(const engine::AudioSource* source) {
    std::erase_if(loops_, [this, source](const Loop& loop) {
        if (loop.source.get() != source) return false;
        mixer_.stop(loop.voice);
        return true;
    });
}

void WorldSound::followLoops() {
    std::erase_if(loops_, [this](const Loop& loop) {
        const engine::AudioSource* source = loop.source.get();
        if (!source || !source->isPlaying()) {
            mixer_.stop(loop.voice);
            return true;
        }
        mixer_.setVolume(loop.voice, heardVolume(*source));
        return false;
    });
}

void WorldSound::click() { mixer_.play(clips_.clip(ClipSynth::kClick), kClickVolume, false); }

}  // namespace outpost::apps
