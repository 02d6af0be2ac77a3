/*
 * Differentiates the transform's height twice per physics step, each time against the previous
 * step's value.
 */
#include "lab/flight/Barometer.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace outpost::lab::flight {

void Barometer::awake() {
    NoiseDraws& draws = NoiseDraws::of(world());
    nHeight.emplace(draws);
    nSpeed.emplace(draws);
    nAcc.emplace(draws);
    height = transform().position().y;
    // Without this seed, a drone starting at 50 m would read 2500 m/s upward on a first step of
    // 0.02 s.
    lastHeight = height;
}

void Barometer::fixedUpdate() {
    const float dt = time().deltaTime;
    height = transform().position().y;
    verticalSpeed = (height - lastHeight) / dt;
    verticalAcc = (verticalSpeed - lastSpeed) / dt;
    lastHeight = height;
    lastSpeed = verticalSpeed;
}

}  // namespace outpost::lab::flight
