#pragma once
// Sums the sounds playing into one stream of mono float samples: each voice plays a clip's
// samples at a volume, once or over and over, and everything under a master volume, clipped to
// -1..1. An audio device's thread mixes while the game adds, changes and stops voices, so
// every call takes the mixer's lock.

#include <memory>
#include <mutex>
#include <vector>

namespace outpost::render {

class Mixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    static constexpr int kSampleRate = 44100;

    // The new voice's number; an empty clip makes a voice that has already ended.
    int play(Samples samples, float volume, bool loop);
    void setVolume(int voice, float volume);
    void stop(int voice);
    void setMasterVolume(float volume);
    [[nodiscard]] bool playing(int voice) const;
    [[nodiscard]] int voiceCount() const;

    // The next frames of the mix; voices that have played to their end are let go.
    void mix(float* out, int frames);

private:
    struct Voice {
        int id;
        Samples samples;
        float volume;
        bool loop;
        std::size_t at = 0;
    };

    [[nodiscard]] Voice* find(int voice);

    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    float master_ = 1.0f;
    int nextId_ = 1;
};

}  // namespace outpost::render
