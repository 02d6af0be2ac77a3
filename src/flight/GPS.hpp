#pragma once
// The drone's position fix: world x and z, each read with its own noise.

#include <array>
#include <optional>

#include "flight/noiseAdder.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::flight {

class GPS : public platform::Component {
public:
    std::optional<noiseAdder> noiseX;
    std::optional<noiseAdder> noiseY;

    void awake() override;

    // World x, then world z.
    std::array<float, 2> getCoords();
};

}  // namespace outpost::flight
