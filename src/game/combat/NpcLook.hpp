#pragma once
// An NPC's look as the bullet camera changes it: the NPC root is the object of the body
// part's damage receiver (the model's root, wherever the NPC sits in its level), its body
// mesh is child 1 of the root's child 0, and the root's child 1 is the x-ray overlay.

#include <string>

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::combat {

// The NPC root above a body part, or null when the part belongs to no NPC.
[[nodiscard]] engine::GameObject* npcRootOf(const engine::GameObject& part);

// Puts shader on the body mesh's material and shows or hides the x-ray overlay; missing
// children are skipped.
void setNpcLook(engine::GameObject& root, const std::string& shader, bool xray);

}  // namespace outpost::game::combat
