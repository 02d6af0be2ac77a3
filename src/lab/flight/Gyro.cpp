/*
 * Derives tilt from rotor heights rather than from the transform's rotation. start borrows the
 * four rotors from the controller and measures their spacing once; each physics step then takes
 * height differences, differentiates them and scales the tilt by that spacing.
 */
#include "lab/flight/Gyro.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/rotor.hpp"

namespace outpost::lab::flight {

using engine::Vec3;

void Gyro::start() {
    const engine::Ref<droneMovementController> controller = require<droneMovementController>();
    if (!controller || !controller->lendRotors(helixV1, helixV2, helixO1, helixO2)) return;
    const Vec3 front = (helixV1->transform().position() + helixO1->transform().position()) * 0.5f;
    const Vec3 back = (helixV2->transform().position() + helixO2->transform().position()) * 0.5f;
    // Measured in three dimensions, so a tilted start does not shorten it.
    distanceBetweenHelixes = Vec3::distance(front, back);
    NoiseDraws& draws = NoiseDraws::of(world());
    nPitch.emplace(draws);
    nPitchSpeed.emplace(draws);
    nPitchAcc.emplace(draws);
    nRoll.emplace(draws);
    nRollSpeed.emplace(draws);
    nRollAcc.emplace(draws);
}

void Gyro::fixedUpdate() {
    if (!helixV1 || !helixV2 || !helixO1 || !helixO2) return;
    const float dt = time().deltaTime;
    const float v1 = helixV1->transform().position().y;
    const float v2 = helixV2->transform().position().y;
    const float o1 = helixO1->transform().position().y;
    const float o2 = helixO2->transform().position().y;
    // Back pair's mean minus front pair's: 1.1 m against 1.0 m is 0.1, and over a 0.5 m spacing
    // pitch is 0.2.
    const float pr = (v2 + o2) * 0.5f - (v1 + o1) * 0.5f;
    differentiate(pr, dt, lastPitch, pitchVel, lastPitchVel, pitchAcc);
    pitch = pr / distanceBetweenHelixes;
    const float rr = (o1 + v2) * 0.5f - (v1 + o2) * 0.5f;
    differentiate(rr, dt, lastRoll, rollVel, lastRollVel, rollAcc);
    roll = rr / distanceBetweenHelixes;
}

void Gyro::differentiate(float raw, float dt, float& last, float& vel, float& lastVel, float& acc) {
    // Both differences need the old values, so last and lastVel are overwritten only at the end.
    vel = (raw - last) / dt;
    acc = (vel - lastVel) / dt;
    last = raw;
    lastVel = vel;
}

}  // namespace outpost::lab::flight
