/*
 * Looks up the drone's rigid body once at start, then pushes it with the current power in each
 * physics step; the frame update only spins the rotor's own transform.
 */
#include "lab/flight/rotor.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace outpost::lab::flight {

using engine::Quat;
using engine::Transform;

void rotor::start() {
    // The drone's body is the first ancestor tagged "Player" (or the root).
    const Transform* t = &transform();
    while (t->parent() && t->gameObject().tag != "Player") {
        t = t->parent();
    }
    if (auto* body = t->gameObject().getComponent<engine::Rigidbody>()) {
        rBody = engine::makeRef(*body);
    }
}

void rotor::fixedUpdate() {
    if (engine::Rigidbody* body = rBody.get()) {
        // The force acts at the rotor's position, so unequal powers across the rotors also tilt
        // the body.
        body->addForceAtPosition(transform().forward() * power, transform().position());
    }
}

void rotor::update() {
    if (!animationActivated) return;
    // Power 3 turns the rotor 2100 degrees per second; spinning about local forward leaves the
    // thrust direction unchanged.
    const float degrees = power * 700.0f * time().deltaTime;
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() *
                       Quat::angleAxis(counterclockwise ? -degrees : degrees, engine::Vec3::forward()));
}

}  // namespace outpost::lab::flight
