/*
 * Registers itself on awake, then ourhands swaps the intro view for the playing view in a single
 * call.
 */
#include "game/shell/ropeOff.hpp"

#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::shell {

void ropeOff::awake() { instance() = engine::makeRef(*this); }

void ropeOff::ourhands() {
    if (letsGo) letsGo->play();
    Isstart = true;
    // Only the canvas component is switched on here, and only the camera component for weaponCam;
    // the other objects are activated or deactivated whole.
    enableComponent<engine::Canvas>(canvasMap);
    if (gamePlayManager* mission = gamePlayManager::instance().get()) mission->IstimerStop = false;
    enableComponent<engine::Camera>(weaponCam);
    setShown(rope, false);
    setShown(handsCam, false);
    setShown(crossOver, true);
    setShown(hitmarker, true);
    setShown(canvasUi, true);
}

}  // namespace outpost::game::shell
