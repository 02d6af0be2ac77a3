/*
 * Keeps the sounding voices in one list, which play extends and the other calls search by the
 * number play returned. Numbers count upward, so one whose voice has ended or been stopped matches
 * nothing and the call has no effect. mix advances every voice's read position and then drops the
 * finished ones.
 */
#include "render/Mixer.hpp"

#include <algorithm>
#include <utility>

namespace outpost::render {

int Mixer::play(Samples samples, float volume, bool loop) {
    const std::scoped_lock hold(lock_);
    const int id = nextId_++;
    if (samples && !samples->empty()) voices_.push_back({id, std::move(samples), volume, loop});
    return id;
}

// Takes no lock: the caller must already hold lock_, which cannot be taken twice, and may use the
// pointer only until voices_ changes.
Mixer::Voice* Mixer::find(int voice) {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::setVolume(int voice, float volume) {
    const std::scoped_lock hold(lock_);
    if (Voice* v = find(voice)) v->volume = volume;
}

void Mixer::stop(int voice) {
    const std::scoped_lock hold(lock_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::setMasterVolume(float volume) {
    const std::scoped_lock hold(lock_);
    master_ = volume;
}

bool Mixer::playing(int voice) const {
    const std::scoped_lock hold(lock_);
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

int Mixer::voiceCount() const {
    const std::scoped_lock hold(lock_);
    return static_cast<int>(voices_.size());
}

void Mixer::mix(float* out, int frames) {
    const std::scoped_lock hold(lock_);
    std::fill(out, out + frames, 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = *voice.samples;
        for (int i = 0; i < frames && voice.at < samples.size(); ++i) {
            out[i] += samples[voice.at++] * voice.volume;
            // Wrapping at once keeps a looping voice from ever looking finished to the erase
            // below: 3 samples over 5 frames play 0, 1, 2, 0, 1.
            if (voice.loop && voice.at == samples.size()) voice.at = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    // Clipping follows the master volume, so two samples of 0.8 under a master of 0.5 give 0.8,
    // not 0.5.
    for (int i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

}  // namespace outpost::render
