#pragma once
// The play scene's finishing shot and aim ray: the bullet template (its model, its camera rig
// following it, its sound and head-shot clip) that every player weapon launches from a
// muzzle point, the two shaders of the x-ray look, the tags by which the bullet finds the HUD
// canvases and the player's cameras, the blood burst's particle systems, and the aim
// detector on the player's view.

#include "engine/scene/Template.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::shell {
class gamePlayManager;
class ropeOff;
}  // namespace outpost::game::shell

namespace outpost::game::scenes {

struct BulletCameraTargets {
    shell::gamePlayManager& mission;
    shell::ropeOff& handOver;
    // The player's main camera, with the weapon set below it.
    engine::GameObject& eye;
};

// The bullet object: "actionBullet" (tag "actionBullet") with the bullet camera and its
// sound; child 0 "bulletModel", child 1 "actionCam" (animator, camera, follow camera).
[[nodiscard]] engine::Template makeActionBulletTemplate();

// Wires the bullet camera and the aim ray into a built play scene.
void buildBulletCamera(engine::World& world, const BulletCameraTargets& targets);

}  // namespace outpost::game::scenes
