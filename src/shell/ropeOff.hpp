#pragma once
// The mission-start hand-over: the intro's rope and hands camera give way to the player's
// weapon camera, crosshair and HUD, and the mission timer starts.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/WorldStatic.hpp"

namespace outpost::platform {
class AudioSource;
class GameObject;
}  // namespace outpost::platform

namespace outpost::shell {

class ropeOff : public platform::Component {
public:
    static inline const platform::WorldStatic<platform::Ref<ropeOff>> instance;

    platform::Ref<platform::GameObject> rope;
    platform::Ref<platform::GameObject> handsCam;
    platform::Ref<platform::GameObject> weaponCam;
    platform::Ref<platform::GameObject> canvasUi;
    platform::Ref<platform::GameObject> canvasMap;
    platform::Ref<platform::GameObject> crossOver;
    platform::Ref<platform::GameObject> hitmarker;
    platform::Ref<platform::AudioSource> letsGo;
    bool Isstart = false;

    void awake() override;
    void ourhands();
};

}  // namespace outpost::shell
