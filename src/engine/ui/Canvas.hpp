#pragma once
// The root of a group of widgets; canvases with a higher sorting order are drawn on top. An
// overlay canvas is drawn over everything; a camera canvas sits in front of its camera, so the
// scene's 3-D objects (the store's weapon models) can appear over it; a world-space canvas stands
// in the scene at its object's position (an enemy's health bar over its head).

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    int sortingOrder = 0;  // higher on top
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
};

}  // namespace outpost::engine
