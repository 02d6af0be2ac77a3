/*
 * Steps the object towards the impact marker, which is looked up afresh each frame, so the flight
 * bends if a later shot moves it.
 */
#include "game/combat/simpleBulletScript.hpp"

#include "engine/scene/World.hpp"
#include "game/kit/KitEffects.hpp"

namespace outpost::game::combat {

void simpleBulletScript::update() {
    const auto* effects = world().findObjectOfType<kit::KitEffects>();
    const engine::GameObject* target = effects ? effects->impactObj.get() : nullptr;
    if (!target) return;
    const engine::Vec3 at = target->transform().position();
    if (engine::Vec3::distance(transform().position(), at) <= kArrivalDistance) {
        world().destroy(gameObject());
        return;
    }
    // With a fixed step of 0.02 s this is 4 units; moveTowards stops at the marker instead of
    // passing it.
    transform().setPosition(engine::Vec3::moveTowards(transform().position(), at, time().fixedDeltaTime * kSpeed));
}

}  // namespace outpost::game::combat
