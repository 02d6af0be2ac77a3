#pragma once
// A sound played once at a point in the world: playClipAt creates an object named
// "OneShotAudio" there with an AudioSource playing the clip and this component keeping the
// sound's spatial settings (blend 0 is flat, 1 fully positional; volume falls off between
// minDistance and maxDistance), and removes the object when the clip has played.

#include "engine/core/Vec3.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitAudio : public engine::Component {
public:
    engine::AudioClip clip;
    float spatialBlend = 1.0f;   // 0 flat .. 1 positional
    float minDistance = 1.0f;    // m
    float maxDistance = 500.0f;  // m

    static KitAudio& playClipAt(engine::World& world, const engine::AudioClip& clip, engine::Vec3 position,
                                float volume, float blend, float pitch, float minDistance, float maxDistance);
};

}  // namespace outpost::game::kit
