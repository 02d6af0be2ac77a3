#pragma once
// What the world's picture and sound share beyond any one scene object: the material
// library, the lighting environment and the master volume. It outlives scene loads, so a
// scene builder that wants its own lighting sets it.

#include "platform/media/Materials.hpp"
#include "platform/media/RenderSettings.hpp"

namespace outpost::platform {

struct MediaState {
    Materials materials;
    RenderSettings renderSettings;
    // Scales everything every audio source plays; 0 silences the world.
    float listenerVolume = 1.0f;
};

}  // namespace outpost::platform
