#pragma once
// Draws its object towards the object tagged "trail", at most a unit a frame whatever the
// frame's length.

#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::lab::navigation {

class moveTrail : public engine::Component {
public:
    static constexpr std::string_view kTrailTag = "trail";
    static constexpr float kStep = 1.0f;  // m a frame

    void update() override;
};

}  // namespace outpost::lab::navigation
