#pragma once
// The kit's shot effects, one per scene (weapons find it with findObjectOfType). It keeps
// impactObj, a marker object it moves to the point where the last shot struck, facing out of
// the struck surface; finishing-shot cameras fly to it. Without a KitEffects in the scene,
// shots still hit but leave no marker. emitRotated bursts a particle system turned along a
// direction (a zero direction keeps the system's own facing).

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {

class GameObject;
class ParticleSystem;

class KitEffects : public Component {
public:
    // Created as a child named "impactObj" at creation unless the scene wires one.
    Ref<GameObject> impactObj;

    void awake() override;

    static constexpr int kBurstParticles = 30;

    void markImpact(Vec3 point, Vec3 normal);
    void emitRotated(ParticleSystem& system, Vec3 direction);
    [[nodiscard]] int impactCount() const { return impactCount_; }

private:
    int impactCount_ = 0;
};

}  // namespace outpost::platform
