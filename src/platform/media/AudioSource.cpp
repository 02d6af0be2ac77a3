/*
 * Turns started clips and one-shots into entries in a play list, while whether the clip still
 * sounds is computed from unscaled time instead of being tracked; both kinds of start need an
 * active, enabled component.
 */
#include "platform/media/AudioSource.hpp"

#include "platform/time/Time.hpp"

namespace outpost::platform {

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
    plays_.push_back({clip->name, 1.0f, false});
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (canPlay()) {
        plays_.push_back({oneShot.name, volumeScale, true});
    }
}

bool AudioSource::isPlaying() const {
    if (!playing_) {
        return false;
    }
    // With pitch 2, a 3-second clip has been heard through after 1.5 seconds.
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

}  // namespace outpost::platform
