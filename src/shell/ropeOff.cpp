/*
 * Switches a mission from its intro to play in one call: it sets Isstart, releases the mission
 * timer and swaps the intro objects for the player's view. Without a mission manager only the
 * timer step is skipped.
 */
#include "shell/ropeOff.hpp"

#include "platform/media/AudioSource.hpp"
#include "platform/media/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/ui/Canvas.hpp"
#include "shell/gamePlayManager.hpp"

namespace outpost::shell {

void ropeOff::awake() { instance() = platform::makeRef(*this); }

void ropeOff::ourhands() {
    if (letsGo) letsGo->play();
    Isstart = true;
    enableComponent<platform::Canvas>(canvasMap);
    if (gamePlayManager* mission = gamePlayManager::instance().get()) mission->IstimerStop = false;
    enableComponent<platform::Camera>(weaponCam);
    setShown(rope, false);
    setShown(handsCam, false);
    setShown(crossOver, true);
    setShown(hitmarker, true);
    setShown(canvasUi, true);
}

}  // namespace outpost::shell
