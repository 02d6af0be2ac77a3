#pragma once
// Draws its object towards the object tagged "trail", at most a unit a frame whatever the
// frame's length.

#include <string_view>

#include "platform/scene/Component.hpp"

namespace outpost::navigation {

class moveTrail : public platform::Component {
public:
    static constexpr std::string_view kTrailTag = "trail";
    static constexpr float kStep = 1.0f;

    void update() override;
};

}  // namespace outpost::navigation
