#pragma once
// The HUD's minimap widget: the level seen from above round the player, turned so that the
// player's view points up, range units from its centre to its edge, where whoever draws it
// shows the player, the living enemies and the props. On its first frame it notes its camera's
// height in the stored "MinimapCameraHeight", as the widget the game was made with does.

#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class KitMinimap : public engine::Component {
public:
    static constexpr std::string_view kCameraHeightKey = "MinimapCameraHeight";

    float range = 50.0f;
    float cameraHeight = 60.0f;

    void start() override;
};

}  // namespace outpost::game::kit
