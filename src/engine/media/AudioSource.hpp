#pragma once
// A sound emitter. Headless it keeps a record of every clip it started, so tests can assert
// what was heard, and adds it to the world's record when that is on. Sounds run on real time, as audio does not follow
// the time scale; a play ends when the clip's length, sped up by the pitch, has elapsed (never when looping).

#include <optional>
#include <string>
#include <vector>

#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {

class AudioSource : public Component {
public:
    struct Play {
        std::string clip;
        float volumeScale = 1.0f;  // multiplies the source's volume
        bool oneShot = false;
    };

    std::optional<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate, 1 normal
    bool loop = false;
    bool mute = false;
    // Plays the clip whenever the source becomes active.
    bool playOnAwake = true;

    void onEnable() override;
    void onDisable() override;

    // Restarts the clip. A disabled or hidden source refuses, with a warning.
    void play();
    // Plays clip over whatever is playing, without changing clip or isPlaying.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void stop() { playing_.reset(); }
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] const std::vector<Play>& plays() const { return plays_; }

private:
    [[nodiscard]] bool canPlay() const;
    void record(Play play);

    std::optional<AudioClip> playing_;
    double startedAt_ = 0.0;
    std::vector<Play> plays_;
};

}  // namespace outpost::engine
