#include "lab/flight/PID.hpp"

#include <cmath>

namespace outpost::lab::flight {

PID::PID(float kP, float kI, float kD, float kU) : myId(id()++), kP(kP), kI(kI), kD(kD), kU(kU) {}

float PID::getU(float Err, float deltaTime, std::span<float, 4> values) {
    const float acc = accDTime + deltaTime;
    if (acc <= SampleTime) {
        accDTime = acc;
        return lastU;
    }
    // One period per call, even when several have passed: later calls take the rest.
    accDTime = acc - SampleTime;
    const float e = Err;
    totErr += e;
    const float delta = e - lastErr;
    lastErr = e;
    absError += std::abs(e);
    const float U = kU * ((kP * e + delta * (kD / SampleTime)) + totErr * (SampleTime * kI));
    values[0] = kP * e;
    values[1] = kI * totErr;
    values[2] = kD * delta;
    values[3] = U * kU;
    lastU = U;
    return U;
}

}  // namespace outpost::lab::flight
