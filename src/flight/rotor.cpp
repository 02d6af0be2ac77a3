/*
 * Finds the drone's body at start, pushes it with the current power every physics step and, when
 * animated, spins the rotor each frame.
 */
#include "flight/rotor.hpp"

#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

namespace outpost::flight {

using platform::Quat;
using platform::Transform;

void rotor::start() {
    // The drone's body is the first ancestor tagged "Player" (or the root).
    const Transform* t = &transform();
    while (t->parent() && t->gameObject().tag != "Player") {
        t = t->parent();
    }
    if (auto* body = t->gameObject().getComponent<platform::Rigidbody>()) {
        rBody = platform::makeRef(*body);
    }
}

void rotor::fixedUpdate() {
    if (platform::Rigidbody* body = rBody.get()) {
        // Pushing at the rotor's position rather than the body's centre lets unequal powers tilt
        // the drone.
        body->addForceAtPosition(transform().forward() * power, transform().position());
    }
}

void rotor::update() {
    if (!animationActivated) return;
    // Power 3 turns 2100 degrees per second; spinning about the local forward axis leaves the
    // thrust direction unchanged.
    const float degrees = power * 700.0f * time().deltaTime;
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() *
                       Quat::angleAxis(counterclockwise ? -degrees : degrees, platform::Vec3::forward()));
}

}  // namespace outpost::flight
