#pragma once
// A discrete PID controller with its own fixed sample period: between samples it returns
// its last output unchanged, so callers may run it at any step length.

#include <array>
#include <span>

#include "engine/scene/WorldStatic.hpp"

namespace outpost::lab::flight {

class PID {
public:
    PID(float kP, float kI, float kD, float kU);

    // Counts every PID created in the world; a new world counts from 0 again.
    static inline const engine::WorldStatic<int> id{0};

    int myId;  // creation number in the world, from 0
    // Gains on the error, its time integral and its rate of change, and the output scale; the
    // output adds to normalised rotor commands.
    float kP;
    float kI;
    float kD;
    float kU;
    float lastErr = 0.0f;                // error at the last sample, in the loop's units
    float totErr = 0.0f;                 // sum of the errors at the samples
    float absError = 0.0f;               // sum of the errors' magnitudes at the samples
    std::array<float, 4> trashBuffer{};  // scratch for the terms when no caller wants them
    float SampleTime = 0.05f;            // physics time between samples, s
    float accDTime = 0.0f;               // physics time since the last sample, s
    float lastU = 0.0f;                  // the last output, added to normalised rotor commands

    float getU(float Err, float deltaTime) { return getU(Err, deltaTime, trashBuffer); }
    // On a sample, values receives the proportional, integral and derivative terms and the
    // output scaled by kU once more.
    float getU(float Err, float deltaTime, std::span<float, 4> values);
    [[nodiscard]] float getTotError() const { return absError; }
};

}  // namespace outpost::lab::flight
