#pragma once
// What each of the player's weapons carries in the play scene beside its kit settings: a gun
// model held low on the right of the view (stock, body, barrel and sight, then its light as
// child 4, which the gun's light component hides on day missions), the tracer every shot
// sends to where it struck, and the sounds of its shots and reloads.

#include "engine/scene/Template.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::scenes {

// A thin bright streak along its forward axis that flies to the impact marker.
[[nodiscard]] engine::Template makeTracerTemplate();

// Fits every weapon of the set under the player's main camera. Its light components start
// after the mission controller's first frame, which decides the lighting, only when they are
// created after the controller: call it once the controller exists.
void fitWeapons(engine::World& world, engine::GameObject& eye);

}  // namespace outpost::game::scenes
