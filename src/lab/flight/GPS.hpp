#pragma once
// The drone's position fix: world x and z, each read with its own noise.

#include <array>
#include <optional>

#include "engine/scene/Component.hpp"
#include "lab/flight/noiseAdder.hpp"

namespace outpost::lab::flight {

class GPS : public engine::Component {
public:
    std::optional<noiseAdder> noiseX;
    std::optional<noiseAdder> noiseY;

    void awake() override;

    // World x, then world z.
    std::array<float, 2> getCoords();
};

}  // namespace outpost::lab::flight
