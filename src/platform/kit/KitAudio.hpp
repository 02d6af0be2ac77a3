#pragma once
// A sound played once at a point in the world: playClipAt creates an object named
// "OneShotAudio" there with an AudioSource playing the clip and this component keeping the
// sound's spatial settings (blend 0 is flat, 1 fully positional; volume falls off between
// minDistance and maxDistance), and removes the object when the clip has played.

#include "platform/core/Vec3.hpp"
#include "platform/media/AudioClip.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {

class World;

class KitAudio : public Component {
public:
    AudioClip clip;
    float spatialBlend = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    static KitAudio& playClipAt(World& world, const AudioClip& clip, Vec3 position, float volume, float blend,
                                float pitch, float minDistance, float maxDistance);
};

}  // namespace outpost::platform
