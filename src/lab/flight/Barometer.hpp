#pragma once
// The drone's barometer: world height, vertical speed and vertical acceleration, each read
// with its own noise.

#include <optional>

#include "engine/scene/Component.hpp"
#include "lab/flight/noiseAdder.hpp"

namespace outpost::lab::flight {

class Barometer : public engine::Component {
public:
    float height = 0.0f;         // m (world)
    float lastHeight = 0.0f;     // m (world)
    float verticalSpeed = 0.0f;  // m/s, up positive
    float lastSpeed = 0.0f;      // m/s
    float verticalAcc = 0.0f;    // m/s^2
    std::optional<noiseAdder> nHeight;
    std::optional<noiseAdder> nSpeed;
    std::optional<noiseAdder> nAcc;

    void awake() override;
    void fixedUpdate() override;

    float getHeight() { return nHeight->getNoise(height); }
    float getverticalSpeed() { return nSpeed->getNoise(verticalSpeed); }
    float getverticalAcc() { return nAcc->getNoise(verticalAcc); }
};

}  // namespace outpost::lab::flight
