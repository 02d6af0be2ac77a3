/*
 * Lowers its object each frame to landingHeight, then fires the parachute switch and disables
 * itself.
 */
#include "game/scenes/ParachuteDrop.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "game/combat/parasoutOnoff.hpp"

namespace outpost::game::scenes {

void ParachuteDrop::update() {
    engine::Vec3 at = transform().position();
    // The clamp keeps a long frame from sinking the object past its landing height.
    at.y = std::max(at.y - speed * time().deltaTime, landingHeight);
    transform().setPosition(at);
    if (at.y > landingHeight) return;
    if (auto* chute = getComponent<combat::parasoutOnoff>()) chute->paraOff();
    setEnabled(false);
}

}  // namespace outpost::game::scenes
