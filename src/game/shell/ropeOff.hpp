#pragma once
// The mission-start hand-over: the intro's rope and hands camera give way to the player's
// weapon camera, crosshair and HUD, and the mission timer starts.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::engine {
class AudioSource;
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class ropeOff : public engine::Component {
public:
    static inline const engine::WorldStatic<engine::Ref<ropeOff>> instance;

    engine::Ref<engine::GameObject> rope;
    engine::Ref<engine::GameObject> handsCam;
    engine::Ref<engine::GameObject> weaponCam;
    engine::Ref<engine::GameObject> canvasUi;
    engine::Ref<engine::GameObject> canvasMap;
    engine::Ref<engine::GameObject> crossOver;
    engine::Ref<engine::GameObject> hitmarker;
    engine::Ref<engine::AudioSource> letsGo;
    bool Isstart = false;

    void awake() override;
    void ourhands();
};

}  // namespace outpost::game::shell
