#pragma once
// What the world's picture and sound share beyond any one scene object: the material
// library, the lighting environment, the master volume and, for whoever listens in, the
// sounds started. It outlives scene loads, so a scene builder that wants its own lighting
// sets it.

#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/media/Materials.hpp"
#include "engine/media/RenderSettings.hpp"

namespace outpost::engine {

class AudioSource;

// A sound some audio source started.
struct SoundPlay {
    std::string clip;
    // What the source plays it at (0 when muted), before the listener's volume.
    float volume = 1.0f;
    // The name of the source's object.
    std::string source;
    // The source itself, and whether it goes on playing the clip until it is stopped.
    Ref<AudioSource> emitter{};
    bool loop = false;
};

struct MediaState {
    Materials materials;
    RenderSettings renderSettings;
    // Scales everything every audio source plays; 0 silences the world.
    float listenerVolume = 1.0f;
    // Every sound started while recordSounds is on, oldest first. Off unless someone reports
    // what was heard, so a world that no one listens to keeps nothing.
    bool recordSounds = false;
    std::vector<SoundPlay> soundsPlayed;
};

}  // namespace outpost::engine
