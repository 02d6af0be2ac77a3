#pragma once
// The drone laboratory's shared flight settings: the default gain sets, the cascade gains,
// the saturation limits and the small range operations used by sensors, loops and optimisers.

#include <cmath>

#include "engine/core/Vec3.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::lab::flight {

class droneSettings {
public:
    droneSettings() = delete;

    // The default PID gain sets: proportional, integral, derivative gain and output scale kU.
    // Each PID works on its loop's acceleration error and its output adds to normalised rotor
    // commands (0..1).
    static constexpr float verticalPID_P = 0.7635331f;
    static constexpr float verticalPID_I = 0.001476288f;
    static constexpr float verticalPID_D = 0.0001088255f;
    static constexpr float verticalPID_U = 0.1f;

    static constexpr float axisPID_P = 0.2242663f;
    static constexpr float axisPID_I = 6.129676e-05f;
    static constexpr float axisPID_D = 0.007565225f;
    static constexpr float axisPID_U = 0.5f;

    static constexpr float yawPID_P = 0.07649516f;
    static constexpr float yawPID_I = 2.469936e-05f;
    static constexpr float yawPID_D = 0.002099928f;
    static constexpr float yawPID_U = 0.2f;

    static constexpr float orizPID_P = 0.05998019f;
    static constexpr float orizPID_I = 5.116195e-05f;
    static constexpr float orizPID_D = 0.002372454f;
    static constexpr float orizPID_U = 0.3f;

    // The cascade gains' first values (units as on the statics below).
    static constexpr float kVerticalIdealVelocity = 0.385772f;
    static constexpr float kVerticalIdealAcceler = 0.6716582f;
    static constexpr float kAxisIdealVelocity = 0.482393f;
    static constexpr float kAxisIdealAcceler = 0.9510251f;
    static constexpr float kYawIdealVelocity = 0.5534329f;
    static constexpr float kHorizontalIdealVelocity = 0.9380789f;
    static constexpr float kHorizontalIdealAcceler = 0.9398623f;

    // The cascade gains: writable, and each world starts from the values above.
    // height error to wanted climb rate, (m/s)/m
    static inline const engine::WorldStatic<float> constVerticalIdealVelocity{kVerticalIdealVelocity};
    // climb-rate error to wanted vertical acceleration, (m/s^2)/(m/s)
    static inline const engine::WorldStatic<float> constVerticalIdealAcceler{kVerticalIdealAcceler};
    // goal offset to wanted ground speed, (m/s)/m
    static inline const engine::WorldStatic<float> constAxisIdealVelocity{kAxisIdealVelocity};
    // speed error to wanted acceleration, (m/s^2)/(m/s)
    static inline const engine::WorldStatic<float> constAxisIdealAcceler{kAxisIdealAcceler};
    // heading error to wanted turn rate, 1/s (headings normalised, -1..1 for -180..180 degrees)
    static inline const engine::WorldStatic<float> constYawIdealVelocity{kYawIdealVelocity};
    // tilt error to wanted tilt rate, 1/s (tilts as rotor height difference over spacing)
    static inline const engine::WorldStatic<float> constHorizontalIdealVelocity{kHorizontalIdealVelocity};
    // tilt-rate error to wanted tilt acceleration, 1/s
    static inline const engine::WorldStatic<float> constHorizontalIdealAcceler{kHorizontalIdealAcceler};

    struct saturationValues {
        static constexpr float minRotationSpeed = 0.2f;  // rotor thrust at command 0, N
        static constexpr float maxRotationSpeed = 3.0f;  // rotor thrust at command 1, N
        static constexpr float minTorque = 0.2f;         // rotor torque factor at command 0
        static constexpr float maxTorque = 3.0f;         // rotor torque factor at command 1
        static constexpr float minVerticalVel = -8.0f;   // lowest wanted climb rate, m/s
        static constexpr float maxVerticalVel = 15.0f;   // highest wanted climb rate, m/s
        static constexpr float minVerticalAcc = -6.0f;   // lowest wanted vertical acceleration, m/s^2
        static constexpr float maxVerticalAcc = 3.0f;    // highest wanted vertical acceleration, m/s^2
        static constexpr float maxHorizontalVel = 5.0f;  // largest wanted ground speed either way, m/s
    };

    // Where n lies from lbound (0) to ubound (1), not clamped.
    static float normalizeBetween(float n, float lbound, float ubound) { return (n - lbound) / (ubound - lbound); }
    // A NaN passes both clamps unchanged, since every comparison with it is false.
    static float keepOnRange(float num, float lBound, float uBound) {
        if (num > uBound) return uBound;
        if (num < lBound) return lBound;
        return num;
    }
    static float keepOnAbsRange(float num, float bound) { return keepOnRange(num, -bound, bound); }
    static bool isInsideRange(float num, float lBound, float uBound) { return lBound <= num && num <= uBound; }
    // A magnitude equal to the bound counts as noise too.
    static float setZeroIflessThan(float num, float bound) { return std::abs(num) > bound ? num : 0.0f; }
    static engine::Vec3 setZeroIflessThan(engine::Vec3 v, float bound) {
        return {setZeroIflessThan(v.x, bound), setZeroIflessThan(v.y, bound), setZeroIflessThan(v.z, bound)};
    }
};

}  // namespace outpost::lab::flight
