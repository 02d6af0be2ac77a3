#pragma once
// A view of the world; switch it off with setEnabled(false). Cameras with a higher depth
// are drawn on top.

#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float depth = 0.0f;         // draw order, higher on top

    // The first enabled camera on an active object tagged "MainCamera", or null.
    [[nodiscard]] static Camera* main(const World& world);
};

}  // namespace outpost::engine
