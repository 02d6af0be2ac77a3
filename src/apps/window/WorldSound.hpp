#pragma once
// Lets a world be heard: every sound an audio source of the world starts plays through the
// mixer as the program's own clip of that name, at the source's volume, all under the world's
// listener volume (0 once the sound switch is off). A looping sound plays until its source
// stops or goes, following the source's volume as it changes. It only reads the world, apart
// from switching on and emptying the world's record of the sounds started, so nothing it does
// changes the game.

#include <vector>

#include "apps/window/ClipSynth.hpp"
#include "engine/core/Ref.hpp"
#include "render/Mixer.hpp"

namespace outpost::engine {
class AudioSource;
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class WorldSound {
public:
    WorldSound(engine::World& world, render::Mixer& mixer);

    // Plays what the world started since the last call; call it after each logic frame.
    void update();
    // A tapped button's click.
    void click();

private:
    struct Loop {
        engine::Ref<engine::AudioSource> source;
        int voice;
    };

    void stopLoopOf(const engine::AudioSource* source);
    void followLoops();

    engine::World& world_;
    render::Mixer& mixer_;
    ClipSynth clips_;
    std::vector<Loop> loops_;
};

}  // namespace outpost::apps
