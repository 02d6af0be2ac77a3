/*
 * Works out playback from a start time instead of advancing it each frame. Starting the clip
 * copies it into playing_, so later changes to clip leave the current play alone, while pitch and
 * loop are read live. Each accepted play goes through record().
 */
#include "engine/media/AudioSource.hpp"

#include <utility>

#include "engine/media/MediaState.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/time/Time.hpp"

namespace outpost::engine {

void AudioSource::onEnable() {
    if (playOnAwake && clip) {
        play();
    }
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
    if (!clip || !canPlay()) {
        return;
    }
    playing_ = clip;
    startedAt_ = time().unscaledTime;
    record({clip->name, 1.0f, false});
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (canPlay()) {
        record({oneShot.name, volumeScale, true});
    }
}

bool AudioSource::isPlaying() const {
    if (!playing_) {
        return false;
    }
    // A 3 s clip at pitch 1.5 ends after 2 s, since 2 * 1.5 = 3 is no longer below its length.
    const double heard = (time().unscaledTime - startedAt_) * pitch;
    return loop || heard < playing_->lengthSeconds;
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) {
        return true;
    }
    logWarning("Can not play a disabled audio source");
    return false;
}

void AudioSource::record(Play play) {
    MediaState& media = world().media();
    if (media.recordSounds) {
        media.soundsPlayed.push_back({play.clip, mute ? 0.0f : volume * play.volumeScale, gameObject().name,
                                      makeRef(*this), loop && !play.oneShot});
    }
    // Moved last, because the world's entry above still reads play.
    plays_.push_back(std::move(play));
}

}  // namespace outpost::engine
