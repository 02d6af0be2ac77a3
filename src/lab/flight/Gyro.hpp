#pragma once
// The drone's gyroscope: pitch and roll from the heights of the rotor pairs, with their rates
// and accelerations, each read with its own noise.

#include <optional>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "lab/flight/noiseAdder.hpp"

namespace outpost::lab::flight {

class rotor;

class Gyro : public engine::Component {
public:
    engine::Ref<rotor> helixV1;
    engine::Ref<rotor> helixV2;
    engine::Ref<rotor> helixO1;
    engine::Ref<rotor> helixO2;
    float distanceBetweenHelixes = 0.0f;  // m, front pair's centre to back pair's
    float pitch = 0.0f;                   // rotor height difference over their spacing, nose down positive
    float lastPitch = 0.0f;               // the raw height difference, m
    float pitchVel = 0.0f;                // m/s
    float lastPitchVel = 0.0f;            // m/s
    float pitchAcc = 0.0f;                // m/s^2
    float roll = 0.0f;                    // rotor height difference over their spacing, banked right positive
    float lastRoll = 0.0f;                // the raw height difference, m
    float rollVel = 0.0f;                 // m/s
    float lastRollVel = 0.0f;             // m/s
    float rollAcc = 0.0f;                 // m/s^2
    std::optional<noiseAdder> nPitch;
    std::optional<noiseAdder> nPitchSpeed;
    std::optional<noiseAdder> nPitchAcc;
    std::optional<noiseAdder> nRoll;
    std::optional<noiseAdder> nRollSpeed;
    std::optional<noiseAdder> nRollAcc;

    void start() override;
    void fixedUpdate() override;

    // Positive nose down, as the sine of the tilt over the front-back distance.
    float getPitch() { return nPitch->getNoise(pitch); }
    float getPitchVel() { return nPitchSpeed->getNoise(pitchVel); }
    float getPitchAcc() { return nPitchAcc->getNoise(pitchAcc); }
    // Positive banked right (left side higher).
    float getRoll() { return nRoll->getNoise(roll); }
    float getRollVel() { return nRollSpeed->getNoise(rollVel); }
    float getRollAcc() { return nRollAcc->getNoise(rollAcc); }

private:
    // Rates and accelerations are of the raw height difference, not of the normalised angle.
    static void differentiate(float raw, float dt, float& last, float& vel, float& lastVel, float& acc);
};

}  // namespace outpost::lab::flight
