/*
 * Looks the marker up afresh each frame, so a marker that moves is followed, and without one the
 * object stays where it is.
 */
#include "combat/simpleBulletScript.hpp"

#include "platform/kit/KitEffects.hpp"
#include "platform/scene/World.hpp"

namespace outpost::combat {

void simpleBulletScript::update() {
    const auto* effects = world().findObjectOfType<platform::KitEffects>();
    const platform::GameObject* target = effects ? effects->impactObj.get() : nullptr;
    if (!target) return;
    const platform::Vec3 at = target->transform().position();
    if (platform::Vec3::distance(transform().position(), at) <= kArrivalDistance) {
        world().destroy(gameObject());
        return;
    }
    // The step ignores the frame's length: a physics step of 0.02 s gives 4 units a frame.
    transform().setPosition(platform::Vec3::moveTowards(transform().position(), at, time().fixedDeltaTime * kSpeed));
}

}  // namespace outpost::combat
