#pragma once
// The kit's shot effects, one per scene (weapons find it with findObjectOfType). It keeps
// impactObj, a marker object it moves to the point where the last shot struck, facing out of
// the struck surface; finishing-shot cameras fly to it. Without a KitEffects in the scene,
// shots still hit but leave no marker. emitRotated bursts a particle system turned along a
// direction (a zero direction keeps the system's own facing).

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
class ParticleSystem;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitEffects : public engine::Component {
public:
    // Created as a child named "impactObj" at creation unless the scene wires one.
    engine::Ref<engine::GameObject> impactObj;

    void awake() override;

    static constexpr int kBurstParticles = 30;  // particles a burst

    void markImpact(engine::Vec3 point, engine::Vec3 normal);
    void emitRotated(engine::ParticleSystem& system, engine::Vec3 direction);
    [[nodiscard]] int impactCount() const { return impactCount_; }

private:
    int impactCount_ = 0;
};

}  // namespace outpost::game::kit
